// Joysticks: the ones the system offers, and each one's axes, buttons and hat as of the latest
// frame, kept from the engine's joystick events.
#include "core/qelglobals.h"
#include "core/qelglue.h"

#include <vector>

using namespace irr;

namespace
{
	//! Keeps each joystick's latest state from the engine's joystick events and passes every
	//! event on to the receiver that was there before, so the input queues go on as they were.
	class CJoystickStates : public IEventReceiver
	{
	public:
		bool OnEvent(const SEvent& event) override
		{
			if (event.EventType == EET_JOYSTICK_INPUT_EVENT)
			{
				if (event.JoystickEvent.Joystick < States.size())
					States[event.JoystickEvent.Joystick] = event.JoystickEvent;
				return true;
			}
			return Previous ? Previous->OnEvent(event) : false;
		}

		IEventReceiver* Previous = nullptr;
		core::array<SJoystickInfo> Info;
		std::vector<SEvent::SJoystickEvent> States;
	};

	CJoystickStates joysticks;

	//! The joystick's record; refused for a number that is none.
	const SJoystickInfo& info(int joystick)
	{
		if (joystick < 0 || static_cast<u32>(joystick) >= joysticks.Info.size())
			qel::refuse("there is no joystick %d (%u present)", joystick, joysticks.Info.size());
		return joysticks.Info[static_cast<u32>(joystick)];
	}

	//! Whether the state belongs to the running device: a new device has not been asked.
	void forgetOtherDevices()
	{
		if (qel::engine.device->getEventReceiver() != &joysticks)
		{
			joysticks.Info.clear();
			joysticks.States.clear();
		}
	}
} // namespace

extern "C" {
QEL_API int QEL_CALL QelActivateJoysticks(void)
{
	return qel::guard(__func__, 0, [&] {
		IrrlichtDevice* device = qel::engine.device;
		if (device->getEventReceiver() != &joysticks)
		{
			joysticks.Previous = device->getEventReceiver();
			device->setEventReceiver(&joysticks);
		}
		joysticks.Info.clear();
		// No joystick support or none plugged in: zero joysticks, which is no failure.
		if (!device->activateJoysticks(joysticks.Info))
			joysticks.Info.clear();
		joysticks.States.assign(joysticks.Info.size(), SEvent::SJoystickEvent());
		for (u32 i = 0; i < joysticks.Info.size(); ++i)
		{
			joysticks.States[i] = SEvent::SJoystickEvent();
			joysticks.States[i].Joystick = static_cast<u8>(i);
			joysticks.States[i].POV = 65535; // centred until the hat reports
		}
		return static_cast<int>(joysticks.Info.size());
	});
}

QEL_API int QEL_CALL QelGetJoystickCount(void)
{
	return qel::guard(__func__, 0, [&] {
		forgetOtherDevices();
		return static_cast<int>(joysticks.Info.size());
	});
}

QEL_API const char* QEL_CALL QelGetJoystickName(int joystick)
{
	return qel::guard(__func__, static_cast<const char*>(""), [&] {
		forgetOtherDevices();
		return info(joystick).Name.c_str();
	});
}

QEL_API int QEL_CALL QelGetJoystickAxisCount(int joystick)
{
	return qel::guard(__func__, 0, [&] {
		forgetOtherDevices();
		return static_cast<int>(info(joystick).Axes);
	});
}

QEL_API int QEL_CALL QelGetJoystickButtonCount(int joystick)
{
	return qel::guard(__func__, 0, [&] {
		forgetOtherDevices();
		return static_cast<int>(info(joystick).Buttons);
	});
}

QEL_API int QEL_CALL QelGetJoystickAxis(int joystick, int axis)
{
	return qel::guard(__func__, 0, [&] {
		forgetOtherDevices();
		info(joystick);
		if (axis < 0 || axis >= SEvent::SJoystickEvent::NUMBER_OF_AXES)
			qel::refuse("axis %d is not 0 to %d", axis, SEvent::SJoystickEvent::NUMBER_OF_AXES - 1);
		return static_cast<int>(joysticks.States[static_cast<size_t>(joystick)].Axis[axis]);
	});
}

QEL_API unsigned int QEL_CALL QelGetJoystickButtons(int joystick)
{
	return qel::guard(__func__, 0u, [&] {
		forgetOtherDevices();
		info(joystick);
		return static_cast<unsigned int>(
		    joysticks.States[static_cast<size_t>(joystick)].ButtonStates);
	});
}

QEL_API int QEL_CALL QelGetJoystickPOV(int joystick)
{
	return qel::guard(__func__, -1, [&] {
		forgetOtherDevices();
		info(joystick);
		return static_cast<int>(joysticks.States[static_cast<size_t>(joystick)].POV);
	});
}
}
