/*
 * Runs the sound output: it opens a device, keeps loaded sounds by path and number, and gives each
 * playing voice an OpenAL source from a reused pool. The functions at the end check plain
 * arguments and handles and pass them to one shared system, which is created on first use and
 * destroyed by soundStop. Once a frame, update moves the listener and the voices attached to nodes
 * and ends those that have played out or lost their node. Sources return to the pool through end,
 * which also detaches the sound's buffer so that it can be deleted.
 */
#include "sound/CSoundSystem.h"

#include "core/qelglue.h"
#include "sound/qelsound.h"

#include <AL/alext.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace irr
{
	namespace scene
	{
		namespace
		{
			// More voices than any scene needs at once; OpenAL Soft's own limit may be lower.
			constexpr std::size_t MostSources = 256;
			constexpr int LoopbackRate = 44100;

			// Extension entry points, looked up by the constructor. The deferred-update and
			// thread-context ones are optional and stay null where OpenAL lacks them, so they are
			// tested before each use.
			LPALCLOOPBACKOPENDEVICESOFT loopbackOpen = nullptr;
			LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
			LPALDEFERUPDATESSOFT deferUpdates = nullptr;
			LPALPROCESSUPDATESSOFT processUpdates = nullptr;
			PFNALCSETTHREADCONTEXTPROC setThreadContext = nullptr;
		} // namespace

		// Falls back to the silent output only when no device was named; a named device that does
		// not open is refused. If anything is refused here the destructor does not run, so the
		// context and the device are given back on the way out.
		CSoundSystem::CSoundSystem(const char* deviceName, const char* function)
		{
			Device = alcOpenDevice(deviceName);
			if (Device)
			{
				Context = alcCreateContext(Device, nullptr);
				const ALCchar* name = alcGetString(Device, ALC_ALL_DEVICES_SPECIFIER);
				DeviceName = name ? name : "";
			}
			else if (deviceName)
				qel::refuse("there is no audio device \"%s\"", deviceName);
			else
			{
				// No audio device (a server, CI): mix into a loopback device and pace it in real
				// time, so voices start, play out and end as they would be heard.
				loopbackOpen = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
				    alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
				renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
				    alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
				if (!loopbackOpen || !renderSamples || !(Device = loopbackOpen(nullptr)))
					qel::refuse("there is no audio device, and no silent output either");
				// Pairs of key and value ended by 0. Stereo float must match the buffer the
				// renderer thread passes to renderSamples.
				const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
				                             ALC_STEREO_SOFT,
				                             ALC_FORMAT_TYPE_SOFT,
				                             ALC_FLOAT_SOFT,
				                             ALC_FREQUENCY,
				                             LoopbackRate,
				                             0};
				Context = alcCreateContext(Device, attributes);
				// This text also tells the code below to start the renderer thread.
				DeviceName = "silent output";
				qel::log(function, "there is no audio device: sound goes to a silent output");
			}
			if (!Context || !alcMakeContextCurrent(Context))
			{
				if (Context)
					alcDestroyContext(Context);
				alcCloseDevice(Device);
				qel::refuse("the audio device \"%s\" could not start", DeviceName.c_str());
			}
			// The caller's thread also gets the context as its own: OpenAL Soft then finds it
			// without taking its global lock on every call. Other threads use the global one.
			setThreadContext = reinterpret_cast<PFNALCSETTHREADCONTEXTPROC>(
			    alcGetProcAddress(nullptr, "alcSetThreadContext"));
			if (setThreadContext)
				setThreadContext(Context);
			if (DeviceName == "silent output")
			{
				// Set before the thread starts, or its loop could end at once.
				Rendering = true;
				ALCdevice* device = Device;
				Renderer = std::thread([this, device] {
					// 44100 / 100 gives 441 frames, which is 10 ms of sound, in 882 floats for two
					// channels.
					constexpr int Frames = LoopbackRate / 100;
					std::vector<float> discard(Frames * 2);
					auto next = std::chrono::steady_clock::now();
					while (Rendering)
					{
						renderSamples(device, discard.data(), Frames);
						// The deadline advances by a fixed step rather than from the current time,
						// so a late pass is made up by shorter sleeps and the pace does not drift.
						next += std::chrono::milliseconds(10);
						std::this_thread::sleep_until(next);
					}
				});
			}
			if (alIsExtensionPresent("AL_SOFT_deferred_updates"))
			{
				deferUpdates =
				    reinterpret_cast<LPALDEFERUPDATESSOFT>(alGetProcAddress("alDeferUpdatesSOFT"));
				processUpdates = reinterpret_cast<LPALPROCESSUPDATESSOFT>(
				    alGetProcAddress("alProcessUpdatesSOFT"));
			}
			alGetError();
			alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
			// Music has a source of its own outside the voices' pool, so takeSource cannot hand it
			// away. Failing to get one is not fatal: playMusic refuses later, and sounds still
			// work.
			alGenSources(1, &MusicSource);
			if (alGetError() != AL_NO_ERROR)
				MusicSource = 0;
			else
			{
				// Relative to the listener and without roll-off, the music keeps its level
				// wherever the listener goes.
				alSourcei(MusicSource, AL_SOURCE_RELATIVE, AL_TRUE);
				alSourcef(MusicSource, AL_ROLLOFF_FACTOR, 0.0f);
			}
		}

		// The order matters: the music's worker and the voices let go of their sources first, then
		// the sounds delete their buffers, then the sources go, and the context and device come
		// last.
		CSoundSystem::~CSoundSystem()
		{
			Music.reset();
			// end removes the voice from Voices, which is what finishes this loop, and puts its
			// source in FreeSources for the deletion below.
			while (!Voices.empty())
				end(Voices.back());
			for (auto& entry : Sounds)
			{
				// Releasing explicitly deletes the buffers while the context lives, even if
				// another reference keeps the object itself alive.
				entry.second->release();
				entry.second->drop();
			}
			Sounds.clear();
			SoundsById.clear();
			setListenerNode(nullptr);
			alDeleteSources(static_cast<ALsizei>(FreeSources.size()), FreeSources.data());
			if (MusicSource)
				alDeleteSources(1, &MusicSource);
			if (setThreadContext)
				setThreadContext(nullptr);
			alcMakeContextCurrent(nullptr);
			// The renderer thread must have stopped using the device before it is closed.
			if (Rendering)
			{
				Rendering = false;
				Renderer.join();
			}
			alcDestroyContext(Context);
			alcCloseDevice(Device);
		}

		CSound* CSoundSystem::load(const char* name)
		{
			// The absolute path is the key, so different relative spellings of one file share a
			// sound, and loading it again returns the one already held.
			const std::string key =
			    qel::engine.device->getFileSystem()->getAbsolutePath(name).c_str();
			auto found = Sounds.find(key);
			if (found != Sounds.end())
				return found->second;
			const std::vector<unsigned char> bytes = qel::sound::readFile(name);
			// Sounds and voices take their numbers from the same counter. The creation reference
			// belongs to Sounds until remove or the destructor drops it.
			CSound* sound =
			    new CSound(key, qel::sound::decode(bytes.data(), bytes.size(), name), ++Serial);
			Sounds.emplace(key, sound);
			SoundsById.emplace(sound->getId(), sound);
			return sound;
		}

		CSound* CSoundSystem::findSound(QEL_HANDLE handle) const
		{
			// The range is checked before narrowing: 0x100000001 would otherwise be cut to 1 and
			// find sound 1.
			auto found = handle <= 0xffffffffu ? SoundsById.find(static_cast<u32>(handle))
			                                   : SoundsById.end();
			return found == SoundsById.end() ? nullptr : found->second;
		}

		void CSoundSystem::remove(CSound* sound)
		{
			// Collected first, because end erases from Voices and would upset a loop over it. The
			// voices must end before the buffers go, since OpenAL does not delete a buffer that a
			// source still uses.
			std::vector<CSoundVoice*> playing;
			for (CSoundVoice* v : Voices)
				if (v->getSound() == sound)
					playing.push_back(v);
			for (CSoundVoice* v : playing)
				end(v);
			Sounds.erase(sound->getName());
			SoundsById.erase(sound->getId());
			sound->release();
			sound->drop();
		}

		// Reuses a free source, else makes a new one up to the limit, else takes one from a voice.
		// The source returned is in no list, so the caller must give it to a voice or put it back.
		ALuint CSoundSystem::takeSource()
		{
			if (FreeSources.empty() && Voices.size() < MostSources)
			{
				alGetError();
				ALuint source = 0;
				alGenSources(1, &source);
				// A failure here means OpenAL's own limit has been reached; the code goes on to
				// reclaim a source from a voice.
				if (alGetError() == AL_NO_ERROR)
					return source;
			}
			if (FreeSources.empty())
			{
				// Every source has a voice: the oldest that has played out gives its up, else
				// the quietest one that does not loop; a looping voice is never cut.
				CSoundVoice* chosen = nullptr;
				for (CSoundVoice* v : Voices)
				{
					ALint state = 0;
					alGetSourcei(v->getSource(), AL_SOURCE_STATE, &state);
					if (state == AL_STOPPED && (!chosen || v->getSerial() < chosen->getSerial()))
						chosen = v;
				}
				// With volumes 0.8, 0.3 (looping) and 0.5, the voice at 0.5 is taken. Between
				// equal volumes the one earlier in Voices goes.
				if (!chosen)
					for (CSoundVoice* v : Voices)
						if (!v->isLooping() && (!chosen || v->getVolume() < chosen->getVolume()))
							chosen = v;
				if (!chosen)
					qel::refuse("every one of the %u sources plays a looping voice",
					            static_cast<unsigned>(Voices.size()));
				// end pushes the source onto FreeSources, so the list is not empty below.
				end(chosen);
			}
			const ALuint source = FreeSources.back();
			FreeSources.pop_back();
			return source;
		}

		// Sets every property the source needs, because a reused one still carries the values of
		// its last voice. Flat sounds are placed relative to the listener without roll-off; the
		// others stand in the world and fade with distance.
		CSoundVoice* CSoundSystem::play(CSound* sound, bool flat, const core::vector3df& position,
		                                f32 volume, f32 pitch, f32 pan, bool loop)
		{
			const ALuint source = takeSource();
			alGetError();
			// OpenAL places mono sources only: a 3D or panned stereo sound plays its mono mix.
			const bool mono = !flat || pan != 0.0f;
			alSourcei(source, AL_BUFFER,
			          static_cast<ALint>(mono ? sound->getMonoBuffer() : sound->getBuffer()));
			alSourcef(source, AL_GAIN, volume);
			alSourcef(source, AL_PITCH, pitch);
			alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
			alSourcei(source, AL_SOURCE_RELATIVE, flat ? AL_TRUE : AL_FALSE);
			alSourcef(source, AL_ROLLOFF_FACTOR, flat ? 0.0f : 1.0f);
			alSourcef(source, AL_REFERENCE_DISTANCE, 1.0f);
			alSourcef(source, AL_MAX_DISTANCE, std::numeric_limits<float>::max());
			alSource3f(source, AL_VELOCITY, 0.0f, 0.0f, 0.0f);
			// Flat: one unit away from the listener, on the side the pan asks for.
			const core::vector3df at =
			    flat ? core::vector3df(pan, 0.0f, -std::sqrt(std::max(0.0f, 1.0f - pan * pan)))
			         : toAL(position);
			// A pan of 0.6 gives (0.6, 0, -0.8), at distance 1; a pan of 0 gives a point straight
			// ahead. These are already OpenAL's axes, so only a world position goes through toAL.
			alSource3f(source, AL_POSITION, at.X, at.Y, at.Z);
			alSourcePlay(source);
			const ALenum error = alGetError();
			if (error != AL_NO_ERROR)
			{
				// No voice exists yet to own the source, so it is detached and returned to the
				// pool here.
				alSourcei(source, AL_BUFFER, 0);
				FreeSources.push_back(source);
				qel::refuse("OpenAL refused to play (%s)", alGetString(error));
			}
			CSoundVoice* voice = new CSoundVoice(sound, source, flat, loop, volume, ++Serial);
			Voices.push_back(voice);
			return voice;
		}

		void CSoundSystem::end(CSoundVoice* voice)
		{
			// The pointer is only compared until it is found in the list, so ending a voice that
			// is no longer listed does nothing.
			auto found = std::find(Voices.begin(), Voices.end(), voice);
			if (found == Voices.end())
				return;
			Voices.erase(found);
			const ALuint source = voice->getSource();
			alSourceStop(source);
			alSourcei(source, AL_BUFFER, 0);
			FreeSources.push_back(source);
			voice->release();
			voice->drop();
		}

		CSoundVoice* CSoundSystem::findVoice(QEL_HANDLE handle)
		{
			// Voices are few (the sources are); their handles are their serial numbers.
			for (CSoundVoice* voice : Voices)
				if (voice->getSerial() == handle)
				{
					ALint state = 0;
					alGetSourcei(voice->getSource(), AL_SOURCE_STATE, &state);
					if (state != AL_STOPPED)
						return voice;
					// A voice that has played out is ended as soon as it is asked for, without
					// waiting for update. The loop must return right after, since end changes
					// Voices.
					end(voice);
					return nullptr;
				}
			return nullptr;
		}

		void CSoundSystem::setListenerNode(ISceneNode* node)
		{
			// The new node is grabbed before the old one is dropped, so setting the same node
			// again cannot destroy it.
			if (node)
				node->grab();
			if (ListenerNode)
				ListenerNode->drop();
			ListenerNode = node;
			ListenerMode = node ? EL_NODE : EL_CAMERA;
			// Forgetting the last position keeps the jump to another listener from being heard as
			// speed.
			ListenerHasLast = false;
		}

		void CSoundSystem::setListenerFixed(const core::vector3df& position,
		                                    const core::vector3df& target,
		                                    const core::vector3df& up)
		{
			// This call resets the mode to the camera, so the fixed mode is set after it. update
			// leaves a fixed listener alone, and with 0 seconds its velocity is zero.
			setListenerNode(nullptr);
			ListenerMode = EL_FIXED;
			placeListener(position, target - position, up, 0.0f);
		}

		void CSoundSystem::placeListener(const core::vector3df& position,
		                                 const core::vector3df& forward, const core::vector3df& up,
		                                 f32 seconds)
		{
			const core::vector3df p = toAL(position);
			const core::vector3df f = toAL(forward);
			const core::vector3df u = toAL(up);
			core::vector3df velocity;
			// Moving 0.5 units in 0.02 s gives 25 units a second. Without an earlier position or
			// any elapsed time the velocity stays zero.
			if (ListenerHasLast && seconds > 0.0f)
				velocity = toAL((position - ListenerLast) / seconds);
			const bool first = !ListenerHasLast;
			// Kept in engine axes and updated even when nothing is sent: update measures the
			// voices' distances from it. ListenerSent holds OpenAL's axes instead.
			ListenerLast = position;
			ListenerHasLast = true;
			// A listener standing still costs nothing a frame.
			if (!first && p == ListenerSent[0] && f == ListenerSent[1] && u == ListenerSent[2] &&
			    velocity == ListenerSent[3])
				return;
			ListenerSent[0] = p;
			ListenerSent[1] = f;
			ListenerSent[2] = u;
			ListenerSent[3] = velocity;
			const ALfloat orientation[6] = {f.X, f.Y, f.Z, u.X, u.Y, u.Z};
			alListener3f(AL_POSITION, p.X, p.Y, p.Z);
			alListener3f(AL_VELOCITY, velocity.X, velocity.Y, velocity.Z);
			alListenerfv(AL_ORIENTATION, orientation);
		}

		// Needs a reference held by the caller's side, so that the node can still be examined
		// after the scene has let it go. A node also counts as gone when one of its ancestors has
		// been cut off from the root.
		bool CSoundSystem::inScene(ISceneNode* node) const
		{
			// Only the holder's reference left: the node has been removed and ended.
			if (node->getReferenceCount() <= 1)
				return false;
			ISceneNode* root = qel::engine.smgr->getRootSceneNode();
			for (ISceneNode* n = node; n; n = n->getParent())
				if (n == root)
					return true;
			return false;
		}

		void CSoundSystem::playMusic(const char* name, f32 volume, bool loop)
		{
			if (!MusicSource)
				qel::refuse("the audio device has no source for music");
			// Read before the old music stops, so a file that cannot be read leaves it playing.
			std::vector<unsigned char> bytes = qel::sound::readFile(name);
			// The old stream must be gone before the new one is built, because both use
			// MusicSource; a single reset would construct the new one first.
			Music.reset();
			Music.reset(new CMusicStream(MusicSource, std::move(bytes), name, volume, loop));
		}

		void CSoundSystem::stopMusic()
		{
			Music.reset();
		}

		void CSoundSystem::setSpeedOfSound(f32 speed)
		{
			alSpeedOfSound(speed);
			// Kept because update derives its smallest audible velocity change from it.
			SpeedOfSound = speed;
		}

		void CSoundSystem::setMasterVolume(f32 volume)
		{
			alListenerf(AL_GAIN, volume);
		}

		void CSoundSystem::setDistanceModel(int model)
		{
			static const ALenum models[] = {
			    AL_NONE,
			    AL_INVERSE_DISTANCE,
			    AL_INVERSE_DISTANCE_CLAMPED,
			    AL_LINEAR_DISTANCE,
			    AL_LINEAR_DISTANCE_CLAMPED,
			    AL_EXPONENT_DISTANCE,
			    AL_EXPONENT_DISTANCE_CLAMPED,
			};
			// Checked before the number is used as an index; 2, for example, selects the clamped
			// inverse model that the constructor sets.
			if (model < 0 || model > 6)
				qel::refuse("%d is not a distance model (0 to 6)", model);
			alDistanceModel(models[model]);
		}

		void CSoundSystem::setDopplerFactor(f32 factor)
		{
			alDopplerFactor(factor);
		}

		void CSoundSystem::update()
		{
			const u32 now = qel::engine.device->getTimer()->getTime();
			// Milliseconds to seconds. The unsigned difference stays right when the timer wraps,
			// and the first frame counts as 0 so that no velocity comes from it.
			const f32 seconds = HasLastTime ? static_cast<f32>(now - LastTime) / 1000.0f : 0.0f;
			LastTime = now;
			HasLastTime = true;
			// One batch: the mixer sees the frame's changes together.
			if (deferUpdates)
				deferUpdates();
			// A listener node that has left the scene is dropped, and the active camera takes over
			// within the same update.
			if (ListenerMode == EL_NODE && ListenerNode && !inScene(ListenerNode))
				setListenerNode(nullptr);
			if (ListenerMode == EL_NODE && ListenerNode)
			{
				const core::matrix4& m = ListenerNode->getAbsoluteTransformation();
				// The node looks along its own z axis with y up; rotateVect turns both without
				// adding the node's position.
				core::vector3df forward(0, 0, 1), up(0, 1, 0);
				m.rotateVect(forward);
				m.rotateVect(up);
				placeListener(ListenerNode->getAbsolutePosition(), forward, up, seconds);
			}
			else if (ListenerMode == EL_CAMERA)
			{
				if (ICameraSceneNode* camera = qel::engine.smgr->getActiveCamera())
				{
					const core::vector3df position = camera->getAbsolutePosition();
					placeListener(position, camera->getTarget() - position, camera->getUpVector(),
					              seconds);
				}
			}
			// Each OpenAL call costs about as much as mixing a voice for a hundred samples, so a
			// voice is told only what can be heard to change: a looping voice never plays out,
			// a move too small to hear waits, and so does a velocity change too small to shift
			// the pitch audibly (a thousandth of the speed of sound).
			const f32 smallestChange = 0.001f * SpeedOfSound;
			// Voices to end are gathered here and ended after the loop, since end erases from the
			// list being walked.
			std::vector<CSoundVoice*> ending;
			for (CSoundVoice* v : Voices)
			{
				ISceneNode* node = v->getNode();
				// A voice whose node has left the scene ends even if it loops.
				bool ended = node && !inScene(node);
				if (!ended && !v->isLooping())
				{
					ALint state = 0;
					alGetSourcei(v->getSource(), AL_SOURCE_STATE, &state);
					ended = state == AL_STOPPED;
				}
				if (ended)
				{
					ending.push_back(v);
					continue;
				}
				if (!node)
					continue;
				const core::vector3df position = node->getAbsolutePosition();
				if (!v->HasLastPosition)
				{
					// The first position has nothing to be compared with, so it is sent with zero
					// velocity.
					v->LastPosition = position;
					v->HasLastPosition = true;
					v->SentVelocity = core::vector3df();
					v->SentPosition = position;
					const core::vector3df p = toAL(position);
					alSource3f(v->getSource(), AL_POSITION, p.X, p.Y, p.Z);
					alSource3f(v->getSource(), AL_VELOCITY, 0.0f, 0.0f, 0.0f);
					continue;
				}
				// With no time elapsed there is no speed to work out, so the velocity last sent
				// stands.
				const core::vector3df velocity =
				    seconds > 0.0f ? (position - v->LastPosition) / seconds : v->SentVelocity;
				// A move under 1.5 % of the distance turns the direction by under 0.9 degrees (the
				// smallest audible turn is about 1) and the level by under 0.13 dB.
				const f32 audibleSQ = 0.015f * 0.015f * position.getDistanceFromSQ(ListenerLast);
				// At 100 units from the listener a move must reach 1.5 units to be sent. It is
				// measured from the position last sent, so slow drift adds up until it counts. The
				// inequality matters at distance 0, where the threshold is 0 and even an unmoved
				// voice would pass.
				const bool sentPosition =
				    position.getDistanceFromSQ(v->SentPosition) >= audibleSQ &&
				    position != v->SentPosition;
				if (sentPosition)
				{
					const core::vector3df p = toAL(position);
					alSource3f(v->getSource(), AL_POSITION, p.X, p.Y, p.Z);
					v->SentPosition = position;
				}
				// Must be worked out before LastPosition is overwritten.
				const bool stopped = position == v->LastPosition;
				v->LastPosition = position;
				// Checked with the position, and when the node stops: a move too small to send
				// leaves the pitch where it was heard, a stop must not.
				if ((sentPosition || stopped) &&
				    velocity.getDistanceFromSQ(v->SentVelocity) >= smallestChange * smallestChange)
				{
					const core::vector3df s = toAL(velocity);
					alSource3f(v->getSource(), AL_VELOCITY, s.X, s.Y, s.Z);
					v->SentVelocity = velocity;
				}
			}
			for (CSoundVoice* v : ending)
				end(v);
			// Comes after the voices have ended, so their stopping belongs to the same batch.
			if (processUpdates)
				processUpdates();
		}
	} // namespace scene
} // namespace irr

namespace qel
{
	namespace
	{
		// The one sound system, empty until system creates it and again after soundStop.
		std::unique_ptr<irr::scene::CSoundSystem> running;
	}

	namespace sound
	{
		// Opens the system on first use. The device name counts only then; if opening is refused,
		// nothing is kept and the next call tries again.
		irr::scene::CSoundSystem& system(const char* function, const char* deviceName)
		{
			if (!running)
				running.reset(new irr::scene::CSoundSystem(deviceName, function));
			return *running;
		}

		irr::scene::CSoundSystem* opened()
		{
			return running.get();
		}

		int start(const char* function, const char* deviceName)
		{
			// Starting again is accepted when no name is given or it is the open device's name.
			if (running && deviceName && running->getDeviceName() != deviceName)
				refuse("the audio device \"%s\" is open (QelStop closes it)",
				       running->getDeviceName().c_str());
			system(function, deviceName);
			return 1;
		}

		void remove(QEL_HANDLE h)
		{
			// The handle first: without a device there is no system to ask.
			irr::scene::CSound* s = sound(h);
			// sound has refused already if no system runs, so running is not null here.
			running->remove(s);
			if (checkHandles)
				forget(h);
		}

		void stop(QEL_HANDLE h)
		{
			irr::scene::CSoundVoice* v = voice(h);
			running->end(v);
		}

		int musicState()
		{
			return running && running->getMusic() ? running->getMusic()->getState() : 0;
		}

		irr::scene::CSound* sound(QEL_HANDLE h)
		{
			look<irr::scene::CSound>(h, EHK_SOUND, REQUIRED);
			irr::scene::CSound* s = running ? running->findSound(h) : nullptr;
			if (!s)
				refuse("sound handle %#llx was never issued or has been removed",
				       static_cast<unsigned long long>(h));
			return s;
		}

		irr::scene::CSoundVoice* voice(QEL_HANDLE h)
		{
			look<irr::scene::CSoundVoice>(h, EHK_VOICE, REQUIRED);
			irr::scene::CSoundVoice* v = running ? running->findVoice(h) : nullptr;
			if (!v)
			{
				// The voice may have played out or lost its source to a newer one, so its record
				// is removed before the refusal.
				if (checkHandles)
					forget(h);
				refuse("voice handle %#llx has ended", static_cast<unsigned long long>(h));
			}
			return v;
		}

		QEL_HANDLE issue(irr::scene::CSound* sound)
		{
			// The handle is a number rather than an address, so memory reused for a newer sound
			// cannot bring an old handle back to life.
			const QEL_HANDLE h = sound->getId();
			if (checkHandles)
				record(h, EHK_SOUND, sound);
			return h;
		}

		QEL_HANDLE issue(irr::scene::CSoundVoice* voice)
		{
			const QEL_HANDLE h = voice->getSerial();
			if (checkHandles)
				record(h, EHK_VOICE, voice);
			return h;
		}

		float volume(float value)
		{
			// NaN fails every comparison, so the negated test refuses it along with negative
			// values; isfinite refuses infinity.
			if (!(value >= 0.0f) || !std::isfinite(value))
				refuse("volume %g is not 0 or more", value);
			return value;
		}

		float pitch(float value)
		{
			// 0 and NaN are refused, while 16 itself is accepted.
			if (!(value > 0.0f && value <= 16.0f))
				refuse("pitch %g is outside (0, 16]", value);
			return value;
		}

		float amount(float value, const char* what)
		{
			if (!(value >= 0.0f) || !std::isfinite(value))
				refuse("%s %g is not 0 or more", what, value);
			return value;
		}

		irr::core::vector3df place(float x, float y, float z)
		{
			for (float c : {x, y, z})
				if (!std::isfinite(c))
					refuse("position %g is not a number", c);
			return {x, y, z};
		}

		// The reference lasts only until the music is replaced or stopped, so callers should not
		// keep it.
		irr::scene::CMusicStream& music()
		{
			if (!running || !running->getMusic())
				refuse("no music is playing");
			return *running->getMusic();
		}
	} // namespace sound

	void soundFrame()
	{
		// A frame never opens a device: without a running system there is nothing to update.
		if (running)
			running->update();
	}

	void soundStop()
	{
		running.reset();
	}
} // namespace qel
