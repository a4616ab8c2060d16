#ifndef C_SOUND_SYSTEM_H_INCLUDED
#define C_SOUND_SYSTEM_H_INCLUDED

#include "qelbind.h"
#include "sound/CMusicStream.h"
#include "sound/CSound.h"
#include "sound/CSoundVoice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <irrlicht.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace irr
{
	namespace scene
	{
		//! The audio device and everything on it: the sound cache, the voices and their source
		//! pool, the listener and the music. Opened at the first sound call, closed at QelStop.
		class CSoundSystem
		{
		public:
			//! Opens the device by name (null: the default). Without one, OpenAL Soft mixes into
			//! a loopback device nobody hears, paced in real time, and one line says so.
			CSoundSystem(const char* deviceName, const char* function);
			//! Ends every voice, the music and the sounds, and closes the device.
			~CSoundSystem();
			CSoundSystem(const CSoundSystem&) = delete;
			CSoundSystem& operator=(const CSoundSystem&) = delete;

			//! \return The sound loaded under the name, decoding it the first time.
			CSound* load(const char* name);
			//! Ends its voices, then lets the sound go.
			void remove(CSound* sound);
			//! \return The sound of the handle, null when there is none.
			CSound* findSound(QEL_HANDLE handle) const;

			//! Starts a voice on a source, freeing one when none is left.
			CSoundVoice* play(CSound* sound, bool flat, const core::vector3df& position, f32 volume,
			                  f32 pitch, f32 pan, bool loop);
			//! Ends the voice: the source is stopped and goes back to the pool.
			void end(CSoundVoice* voice);
			//! \return The living voice of the handle, null when it has ended (a voice that has
			//! played out ends here).
			CSoundVoice* findVoice(QEL_HANDLE handle);

			void setListenerNode(ISceneNode* node);
			void setListenerFixed(const core::vector3df& position, const core::vector3df& target,
			                      const core::vector3df& up);

			//! Streams the music, replacing the one playing.
			void playMusic(const char* name, f32 volume, bool loop);
			void stopMusic();
			//! \return The music, null when none is playing or paused.
			CMusicStream* getMusic() const { return Music.get(); }

			//! Once a frame: positions, velocities and the listener follow their nodes.
			void update();

			//! Sets OpenAL's speed of sound, which the frame's update reads too.
			void setSpeedOfSound(f32 speed);
			void setMasterVolume(f32 volume);
			//! A QEL_DISTANCE_MODEL; refuses others.
			void setDistanceModel(int model);
			void setDopplerFactor(f32 factor);

			//! \return The name of the open device.
			const std::string& getDeviceName() const { return DeviceName; }

			static core::vector3df toAL(const core::vector3df& v) { return CSoundVoice::toAL(v); }

		private:
			enum EListener
			{
				EL_CAMERA,
				EL_NODE,
				EL_FIXED
			};

			ALuint takeSource();
			void placeListener(const core::vector3df& position, const core::vector3df& forward,
			                   const core::vector3df& up, f32 seconds);
			bool inScene(ISceneNode* node) const;

			ALCdevice* Device = nullptr;
			ALCcontext* Context = nullptr;
			std::string DeviceName;
			std::thread Renderer; // paces the loopback device when there is no real one
			std::atomic<bool> Rendering{false};

			std::map<std::string, CSound*> Sounds;
			std::vector<CSoundVoice*> Voices;
			std::vector<ALuint> FreeSources;
			ALuint MusicSource = 0;
			std::unique_ptr<CMusicStream> Music;
			std::map<u32, CSound*> SoundsById;
			u32 Serial = 0;

			EListener ListenerMode = EL_CAMERA;
			ISceneNode* ListenerNode = nullptr;
			core::vector3df ListenerLast;
			bool ListenerHasLast = false;
			//! Position, forward, up and velocity as OpenAL was last given them.
			core::vector3df ListenerSent[4];
			f32 SpeedOfSound = 343.3f;
			u32 LastTime = 0;
			bool HasLastTime = false;
		};
	} // namespace scene
} // namespace irr

namespace qel
{
	namespace sound
	{
		//! The sound system, opening the device at the first call; the function names the
		//! caller in the line about a missing device.
		irr::scene::CSoundSystem& system(const char* function, const char* deviceName = nullptr);

		//! The system if it is open, else null.
		irr::scene::CSoundSystem* opened();

		//! QelStartSound: opens the named device (null: the default); refuses another name
		//! while one is open. \return 1.
		int start(const char* function, const char* deviceName);

		//! QelRemoveSound: ends the sound's voices and releases it.
		void remove(QEL_HANDLE sound);

		//! QelStopVoice: ends the voice.
		void stop(QEL_HANDLE voice);

		//! 1 playing, 2 paused, 0 without music.
		int musicState();

		//! A loaded sound; refuses 0, removed and foreign handles.
		irr::scene::CSound* sound(QEL_HANDLE handle);

		//! A living voice; refuses 0 and ended handles (a voice that has played out ends here).
		irr::scene::CSoundVoice* voice(QEL_HANDLE handle);

		//! The handles of sounds and voices are their serial numbers, not addresses: an ended
		//! voice's handle is never given to a new one. Checked mode records them with the object.
		QEL_HANDLE issue(irr::scene::CSound* sound);
		QEL_HANDLE issue(irr::scene::CSoundVoice* voice);

		//! A volume: 0 or more (OpenAL clamps above 1).
		float volume(float value);
		//! A pitch: above 0 and at most 16.
		float pitch(float value);
		//! A distance, a speed or a factor: finite and 0 or more.
		float amount(float value, const char* what);

		//! A place in the world: finite coordinates.
		irr::core::vector3df place(float x, float y, float z);

		//! The music playing or paused; refuses when there is none.
		irr::scene::CMusicStream& music();
	} // namespace sound
} // namespace qel

#endif
