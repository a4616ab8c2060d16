// Joysticks where none is plugged in (the test machines have none): zero joysticks, every
// reading refused by number, and the input queues unharmed by the joystick reader.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

using namespace irr;

namespace
{
	// Runs the library's joystick calls on a null device of a machine without joysticks and pins
	// down what a caller then gets: a count of zero, default readings with a message, and key
	// input that still arrives. Each test gets its own device from its fixture and calls
	// QelActivateJoysticks itself. The first fixture checks for real hardware; the second turns
	// Capture on, so posted key events can be read back through the polled queue.
	class Joysticks : public qeltest::DeviceTest
	{
	protected:
		Joysticks() : DeviceTest(QEL_EDT_NULL) {}
		void SetUp() override
		{
			DeviceTest::SetUp();
			core::array<SJoystickInfo> present;
			// Asks the device directly instead of through QelActivateJoysticks, so a test can
			// still look at the count before the library's own activation.
			qel::engine.device->activateJoysticks(present);
			// A skip in SetUp keeps the test body from running, so the zeros are not checked
			// against real hardware.
			if (!present.empty())
				GTEST_SKIP() << "this machine has a joystick";
		}
	};

	TEST_F(Joysticks, NonePresentIsACountOfZeroWithoutAComplaint)
	{
		EXPECT_EQ(0, QelGetJoystickCount()) << "before activation";
		const std::string out =
		    qeltest::captureOutput([] { EXPECT_EQ(0, QelActivateJoysticks()); });
		EXPECT_EQ(std::string::npos, out.find("QelActivateJoysticks")) << out;
		EXPECT_EQ(0, QelGetJoystickCount());
		EXPECT_EQ(0, QelActivateJoysticks()) << "again";
	}

	TEST_F(Joysticks, ReadingsOfNoJoystickAreRefusedByNumber)
	{
		QelActivateJoysticks();
		const struct
		{
			const char* name;
			std::function<void()> call;
		} calls[] = {
		    {"QelGetJoystickName", [] { EXPECT_STREQ("", QelGetJoystickName(0)); }},
		    {"QelGetJoystickAxisCount", [] { EXPECT_EQ(0, QelGetJoystickAxisCount(0)); }},
		    {"QelGetJoystickButtonCount", [] { EXPECT_EQ(0, QelGetJoystickButtonCount(-1)); }},
		    {"QelGetJoystickAxis", [] { EXPECT_EQ(0, QelGetJoystickAxis(0, 0)); }},
		    {"QelGetJoystickButtons", [] { EXPECT_EQ(0u, QelGetJoystickButtons(3)); }},
		    {"QelGetJoystickPOV", [] { EXPECT_EQ(-1, QelGetJoystickPOV(0)); }},
		};
		for (const auto& c : calls)
		{
			const std::string out = qeltest::captureOutput(c.call);
			// The message must contain the name of the call itself, so a refusal reported under
			// another call's name fails.
			EXPECT_NE(std::string::npos, out.find(std::string(c.name) + ": there is no joystick"))
			    << out;
		}
	}

	TEST_F(Joysticks, TheInputQueuesGoOnAfterActivation)
	{
		// The null device has no receiver of its own here: the reader passes nothing on, and
		// a stray joystick event for a joystick that is not there is dropped.
		QelActivateJoysticks();
		SEvent joystick = {};
		joystick.EventType = EET_JOYSTICK_INPUT_EVENT;
		joystick.JoystickEvent.Joystick = 0;
		joystick.JoystickEvent.Axis[0] = 1000;
		EXPECT_TRUE(qel::engine.device->postEventFromUser(joystick));
		EXPECT_EQ(0, QelGetJoystickCount());
	}

	class JoysticksWithQueues : public qeltest::DeviceTest
	{
	protected:
		JoysticksWithQueues() : DeviceTest(QEL_EDT_NULL) { Capture = true; }
	};

	TEST_F(JoysticksWithQueues, KeysStillReachTheQueue)
	{
		QelActivateJoysticks();
		// Empties the queue first, so the record read below can only be the J press.
		while (QelKeyEventAvailable())
			QelReadKeyEvent();
		SEvent key = {};
		key.EventType = EET_KEY_INPUT_EVENT;
		key.KeyInput.Key = irr::KEY_KEY_J;
		key.KeyInput.PressedDown = true;
		qel::engine.device->postEventFromUser(key);
		ASSERT_EQ(1, QelKeyEventAvailable());
		EXPECT_EQ(uint32_t(irr::KEY_KEY_J), QelReadKeyEvent()->key);
	}

	TEST_F(JoysticksWithQueues, ANewDeviceStartsWithoutJoysticks)
	{
		QelActivateJoysticks();
		QelStop();
		ASSERT_EQ(1, QelStart(QEL_EDT_NULL, 64, 64, 32, 0, 0, 1, 0));
		// The count is read without activating again, so it shows what the restart alone leaves
		// behind.
		EXPECT_EQ(0, QelGetJoystickCount());
		SEvent key = {};
		key.EventType = EET_KEY_INPUT_EVENT;
		key.KeyInput.Key = irr::KEY_KEY_K;
		key.KeyInput.PressedDown = true;
		while (QelKeyEventAvailable())
			QelReadKeyEvent();
		qel::engine.device->postEventFromUser(key);
		EXPECT_EQ(1, QelKeyEventAvailable()) << "the new device's receiver is the queues'";
	}
} // namespace
