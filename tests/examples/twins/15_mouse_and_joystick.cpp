// Lesson 15 written against the engine alone, as the mouse-and-joystick tutorial (19) is
// written. The control leaves the arrow where it starts.
#include "twin.h"

#include <irrlicht.h>

#include <cmath>

using namespace irr;

namespace
{
	// Moves an arrow by joystick or, when that gives no movement, toward the mouse cursor.
	// Receiver records the latest input as events arrive; the loop reads that state once per frame
	// and turns it into a step scaled by elapsed time. With options.control set, the step is
	// computed but not applied.
	class Receiver : public IEventReceiver
	{
	public:
		struct SMouseState
		{
			core::position2di Position;
			bool LeftButtonDown = false;
		} MouseState;

		bool OnEvent(const SEvent& event) override
		{
			if (event.EventType == EET_MOUSE_INPUT_EVENT)
			{
				switch (event.MouseInput.Event)
				{
				case EMIE_LMOUSE_PRESSED_DOWN:
					MouseState.LeftButtonDown = true;
					break;
				case EMIE_LMOUSE_LEFT_UP:
					MouseState.LeftButtonDown = false;
					break;
				case EMIE_MOUSE_MOVED:
					MouseState.Position.X = event.MouseInput.X;
					MouseState.Position.Y = event.MouseInput.Y;
					break;
				default:
					break;
				}
			}
			// The event carries the joystick's whole state, so a copy replaces the last one;
			// joysticks other than number 0 are ignored.
			if (event.EventType == EET_JOYSTICK_INPUT_EVENT && event.JoystickEvent.Joystick == 0)
				JoystickState = event.JoystickEvent;
			return false;
		}
		const SEvent::SJoystickEvent& GetJoystickState() const { return JoystickState; }
		const SMouseState& GetMouseState() const { return MouseState; }

	private:
		SEvent::SJoystickEvent JoystickState = {};
	};
} // namespace

int main(int argc, char** argv)
{
	const twin::Options options(argc, argv);
	Receiver receiver;
	IrrlichtDevice* device = createDevice(options.driver, core::dimension2d<u32>(640, 480), 16,
	                                      false, false, false, &receiver);
	if (!device)
		return 1;
	core::array<SJoystickInfo> joystickInfo;
	device->activateJoysticks(joystickInfo);
	device->setWindowCaption(L"Mouse and Joystick - Qelbind Lesson 15");
	scene::ISceneManager* smgr = device->getSceneManager();
	video::IVideoDriver* driver = device->getVideoDriver();

	scene::ISceneNode* node = smgr->addMeshSceneNode(
	    smgr->addArrowMesh("Arrow", video::SColor(255, 255, 0, 0), video::SColor(255, 0, 255, 0),
	                       16, 16, 2.f, 1.3f, 0.1f, 0.6f));
	node->setMaterialFlag(video::EMF_LIGHTING, false);
	scene::ICameraSceneNode* camera = smgr->addCameraSceneNode();
	camera->setPosition(core::vector3df(0, 0, -10));

	u32 then = device->getTimer()->getTime();
	const f32 MOVEMENT_SPEED = 5.f;
	while (device->run())
	{
		const u32 now = device->getTimer()->getTime();
		// Milliseconds to seconds: a 20 ms frame gives 0.02 and a step of 5 * 0.02 = 0.1 units, so
		// speed doesn't depend on the frame rate.
		const f32 frameDeltaTime = (f32)(now - then) / 1000.f;
		then = now;
		bool movedWithJoystick = false;
		core::vector3df nodePosition = node->getPosition();
		if (joystickInfo.size() > 0)
		{
			f32 moveHorizontal = 0.f;
			f32 moveVertical = 0.f;
			const SEvent::SJoystickEvent& joystickData = receiver.GetJoystickState();
			const f32 DEAD_ZONE = 0.05f;
			moveHorizontal = (f32)joystickData.Axis[SEvent::SJoystickEvent::AXIS_X] / 32767.f;
			// A stick at rest may not read exactly 0. A raw value of 1600 gives 0.049 and is
			// dropped, 1700 gives 0.052 and counts.
			if (fabs(moveHorizontal) < DEAD_ZONE)
				moveHorizontal = 0.f;
			// The negative divisor flips the axis, whose values grow downward while world Y grows
			// upward.
			moveVertical = (f32)joystickData.Axis[SEvent::SJoystickEvent::AXIS_Y] / -32767.f;
			if (fabs(moveVertical) < DEAD_ZONE)
				moveVertical = 0.f;
			// The hat angle comes in hundredths of a degree: 4500 becomes 45 and sets both
			// directions to 1, while the centred value 65535 becomes 655 and is skipped. The hat
			// overrides the stick in the directions it sets.
			const u16 povDegrees = joystickData.POV / 100;
			if (povDegrees < 360)
			{
				if (povDegrees > 0 && povDegrees < 180)
					moveHorizontal = 1.f;
				else if (povDegrees > 180)
					moveHorizontal = -1.f;
				if (povDegrees > 90 && povDegrees < 270)
					moveVertical = -1.f;
				else if (povDegrees > 270 || povDegrees < 90)
					moveVertical = +1.f;
			}
			if (!core::equals(moveHorizontal, 0.f) || !core::equals(moveVertical, 0.f))
			{
				nodePosition.X += MOVEMENT_SPEED * frameDeltaTime * moveHorizontal;
				nodePosition.Y += MOVEMENT_SPEED * frameDeltaTime * moveVertical;
				movedWithJoystick = true;
			}
		}
		if (!movedWithJoystick)
		{
			// The cursor is a screen point, so it is turned into a ray and met with a plane
			// through the arrow that faces the camera. The target lies in that plane, which keeps
			// the arrow's depth unchanged.
			core::line3df ray = smgr->getSceneCollisionManager()->getRayFromScreenCoordinates(
			    receiver.GetMouseState().Position, camera);
			core::plane3df plane(nodePosition, core::vector3df(0, 0, -1));
			core::vector3df mousePosition;
			if (plane.getIntersectionWithLine(ray.start, ray.getVector(), mousePosition))
			{
				core::vector3df toMousePosition(mousePosition - nodePosition);
				const f32 availableMovement = MOVEMENT_SPEED * frameDeltaTime;
				// Landing on a target within reach prevents overshooting and swinging around it;
				// in the other branch the vector is longer than zero, as normalize needs.
				if (toMousePosition.getLength() <= availableMovement)
					nodePosition = mousePosition;
				else
					nodePosition += toMousePosition.normalize() * availableMovement;
			}
		}
		if (!options.control)
			node->setPosition(nodePosition);
		node->setMaterialFlag(video::EMF_LIGHTING, receiver.GetMouseState().LeftButtonDown);
		driver->beginScene(true, true, video::SColor(255, 113, 113, 133));
		smgr->drawAll();
		driver->endScene();
	}
	device->drop();
	return 0;
}
