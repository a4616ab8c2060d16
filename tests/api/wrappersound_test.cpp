// The sound family's logic: loading and its refusals, voices and their ends, the source pool,
// the listener's settings, the music's controls and the life cycle. OpenAL Soft's null output
// mixes in real time without a file; the listening tests are in wrappersound_listen_test.cpp.
#include "qelsoundtest.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace
{
	// Counts the lines of text that begin with prefix by stepping from one line start to the next.
	// A last line without a newline counts too: "a: x\nb\na: y" with the prefix "a: " gives 2.
	// Tests compare the result with 1, so a call that complains twice fails as surely as one that
	// says nothing.
	int linesStartingWith(const std::string& text, const std::string& prefix)
	{
		int count = 0;
		for (size_t at = 0; at < text.size();)
		{
			const size_t end = text.find('\n', at);
			// compare() stops at the end of the text, so a final line shorter than the prefix is
			// unequal, not an error.
			if (text.compare(at, prefix.size(), prefix) == 0)
				++count;
			// Without a further newline, at jumps to the size of the text, which ends the loop
			// after the last line.
			at = end == std::string::npos ? text.size() : end + 1;
		}
		return count;
	}

#if QEL_SOUND
	// Lets real time pass while frames keep running. The null output mixes in real time, so a
	// voice needs this time to play out.
	void wait(double seconds)
	{
		qeltest::runFrames(seconds, 60, {});
	}

	class Sound : public qeltest::NullDeviceTest
	{
	protected:
		void SetUp() override
		{
			// The driver is chosen before the base starts the device, because OpenAL Soft reads
			// the variable when it initialises. The last argument replaces a value already in the
			// environment.
			setenv("ALSOFT_DRIVERS", "null", 1);
			qeltest::NullDeviceTest::SetUp();
		}

		std::string write(const std::string& name, const std::vector<float>& samples,
		                  int channels = 1, int rate = 44100,
		                  int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16)
		{
			return qeltest::writeSound(qeltest::scratchPath(name), samples, channels, rate, format);
		}

		std::string writeBytes(const std::string& name, const std::string& bytes)
		{
			const std::string path = qeltest::scratchPath(name);
			// The stream is a temporary, destroyed at the end of this statement, so the bytes are
			// flushed and the file closed before a caller opens the path.
			std::ofstream(path, std::ios::binary) << bytes;
			return path;
		}

		std::string bytesOf(const std::string& path)
		{
			std::ifstream in(path, std::ios::binary);
			// Stream buffer iterators copy raw bytes: nothing is skipped as white space, and zero
			// bytes stay in the string.
			return std::string((std::istreambuf_iterator<char>(in)),
			                   std::istreambuf_iterator<char>());
		}

		// Each call writes the same file name, and loads are cached by path. A test that needs two
		// sounds at once therefore writes the second under a name of its own; another tone() is
		// for after a stop.
		QEL_HANDLE tone(double seconds = 0.5)
		{
			return QelLoadSound(write("tone.wav", qeltest::sine(440, seconds)).c_str());
		}
	};

	TEST_F(Sound, LoadedSoundsAreDescribedAndCachedByName)
	{
		struct
		{
			const char* Name;
			int Format;
			int Channels;
			int Rate;
			double Seconds;
		} cases[] = {
		    {"mono.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050, 0.5},
		    {"stereo.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 2, 48000, 0.25},
		    {"mono.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 44100, 1.0},
		    // Opus keeps to its own rates; MP3's length comes from LAME's gapless header.
		    {"mono.opus", SF_FORMAT_OGG | SF_FORMAT_OPUS, 1, 48000, 0.5},
		    {"stereo.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 2, 44100, 1.0},
		};
		for (const auto& c : cases)
		{
			SCOPED_TRACE(c.Name);
			std::vector<float> samples = qeltest::sine(440, c.Seconds, c.Rate);
			if (c.Channels == 2)
			{
				// Samples of the two channels alternate, left then right. The right one is the
				// left negated, so the channels differ.
				std::vector<float> both;
				for (float s : samples)
					both.insert(both.end(), {s, -s});
				samples = both;
			}
			const std::string path = write(c.Name, samples, c.Channels, c.Rate, c.Format);
			const QEL_HANDLE sound = QelLoadSound(path.c_str());
			// The handle is asserted, not just expected, because the remaining queries of this
			// case depend on it.
			ASSERT_NE(0u, sound);
			// A second load of the same path must give back the first handle, not a second sound.
			EXPECT_EQ(sound, QelLoadSound(path.c_str()));
			EXPECT_EQ(c.Channels, QelGetSoundChannels(sound));
			EXPECT_EQ(c.Rate, QelGetSoundRate(sound));
			EXPECT_NEAR(c.Seconds, QelGetSoundLength(sound), 0.01);
			// Stereo in 3D plays its mono mix.
			EXPECT_NE(0u, QelPlaySound3D(sound, 1, 0, 1, 1, 1, 0));
			EXPECT_NE(0u, QelPlaySound(sound, 1, 1, 0.5f, 0));
		}
	}

	TEST_F(Sound, BadFilesAreRefusedWithOneLine)
	{
		const std::string wav = bytesOf(write("good.wav", qeltest::sine(440, 0.2)));
		const std::string quad = write("quad.wav", std::vector<float>(4 * 4410, 0.1f), 4, 44100);
		// Returns a copy of the good file with some header bytes replaced. In a plain PCM WAV the
		// channel count is the two bytes at 22 and the rate the four at 24. The value is copied in
		// the machine's byte order, which has to be little-endian as in the file: 1000 becomes E8
		// 03.
		auto patched = [&](size_t at, uint32_t value, int bytes) {
			std::string b = wav;
			std::memcpy(&b[at], &value, bytes);
			return b;
		};
		// A PNG's signature and header chunk.
		const char pngHead[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0";
		// The length is given explicitly because the header holds zero bytes, at which a plain
		// string conversion would stop. The one subtracted leaves out the literal's own
		// terminator.
		const std::string png =
		    std::string(pngHead, sizeof(pngHead) - 1) + std::string(200, '\x55');
		// The noise is computed rather than random, so a failure repeats: byte 1 is 7919 >> 3 =
		// 989, cut to 0xDD.
		std::string noise(4000, '\0');
		for (size_t i = 0; i < noise.size(); ++i)
			noise[i] = static_cast<char>((i * 7919u) >> 3);
		// A directory with a sound file's name: the path exists, yet there is no file to read.
		std::filesystem::create_directories(qeltest::scratchPath("folder.wav"));
		struct
		{
			const char* Case;
			std::string Path;
			const char* Says;
		} cases[] = {
		    {"missing", qeltest::scratchPath("missing.wav"), "cannot open"},
		    {"empty", writeBytes("empty.wav", ""), "is empty"},
		    {"truncated", writeBytes("cut.wav", wav.substr(0, wav.size() / 2)), "truncated"},
		    {"header only", writeBytes("head.wav", wav.substr(0, 30)), "not a sound file"},
		    {"corrupted", writeBytes("noise.wav", "RIFF" + noise), "not a sound file"},
		    {"a PNG named .ogg", writeBytes("picture.ogg", png), "not a sound file"},
		    {"rate 7 Hz", writeBytes("slow.wav", patched(24, 7, 4)), "rate"},
		    {"rate 4 GHz", writeBytes("fast.wav", patched(24, 4000000000u, 4)), ""},
		    {"1000 channels", writeBytes("wide.wav", patched(22, 1000, 2)), ""},
		    {"four channels", quad, "4 channels"},
		    {"a folder", qeltest::scratchPath("folder.wav"), ""},
		};
		for (const auto& c : cases)
		{
			SCOPED_TRACE(c.Case);
			// Starts at 1 so that the zero expected below can only come from the call.
			QEL_HANDLE sound = 1;
			const std::string printed =
			    qeltest::captureOutput([&] { sound = QelLoadSound(c.Path.c_str()); });
			EXPECT_EQ(0u, sound);
			EXPECT_EQ(1, linesStartingWith(printed, "QelLoadSound: ")) << printed;
			EXPECT_NE(std::string::npos, printed.find(c.Says)) << printed;
		}
		const std::string printed = qeltest::captureOutput([] { QelLoadSound(nullptr); });
		EXPECT_EQ(1, linesStartingWith(printed, "QelLoadSound: ")) << printed;
		// The device still plays.
		EXPECT_NE(0u,
		          QelPlaySound(QelLoadSound(write("after.wav", qeltest::sine(440, 0.2)).c_str()), 1,
		                       1, 0, 0));
	}

	TEST_F(Sound, ArgumentsOutsideTheirRangesAreRefused)
	{
		const QEL_HANDLE sound = tone();
		// Both voices loop, so they are still alive for all the cases below, however long those
		// take. The first is placed in space; the second is flat, which is what the position and
		// attach cases need to be refused.
		const QEL_HANDLE voice = QelPlaySound3D(sound, 0, 0, 1, 1, 1, 1);
		const QEL_HANDLE flat = QelPlaySound(sound, 1, 1, 0, 1);
		// Comparisons with NaN are false, so a range check written as "below the least or above
		// the greatest" would let it through.
		const float nan = std::nanf("");
		// Name is both the trace and the prefix expected on the printed line. The calls break one
		// rule at a time: time 5 lies beyond the half-second tone, and distances 10 and 5 are in
		// falling order. The first listener case repeats its first three numbers as the next
		// three; the second ends in three zeros.
		struct
		{
			const char* Name;
			std::function<void()> Call;
		} cases[] = {
		    {"QelPlaySound", [&] { QelPlaySound(sound, -1, 1, 0, 0); }},
		    {"QelPlaySound", [&] { QelPlaySound(sound, 1, 0, 0, 0); }},
		    {"QelPlaySound", [&] { QelPlaySound(sound, 1, 1, 2, 0); }},
		    {"QelPlaySound", [&] { QelPlaySound(sound, nan, 1, 0, 0); }},
		    {"QelPlaySound3D", [&] { QelPlaySound3D(sound, nan, 0, 0, 1, 1, 0); }},
		    {"QelSetVoiceVolume", [&] { QelSetVoiceVolume(voice, -0.5f); }},
		    {"QelSetVoicePitch", [&] { QelSetVoicePitch(voice, 100); }},
		    {"QelSetVoiceTime", [&] { QelSetVoiceTime(voice, 5); }},
		    {"QelSetVoiceDistance", [&] { QelSetVoiceDistance(voice, 10, 5); }},
		    {"QelSetVoiceRolloff", [&] { QelSetVoiceRolloff(voice, -1); }},
		    {"QelSetVoicePosition", [&] { QelSetVoicePosition(flat, 1, 2, 3); }},
		    {"QelAttachVoice", [&] { QelAttachVoice(flat, QelAddCubeSceneNode(1)); }},
		    {"QelSetMasterVolume", [&] { QelSetMasterVolume(-1); }},
		    {"QelSetDistanceModel", [&] { QelSetDistanceModel(7); }},
		    {"QelSetDopplerFactor", [&] { QelSetDopplerFactor(-2); }},
		    {"QelSetSpeedOfSound", [&] { QelSetSpeedOfSound(0); }},
		    {"QelSetListenerPosition", [&] { QelSetListenerPosition(1, 1, 1, 1, 1, 1, 0, 1, 0); }},
		    {"QelSetListenerPosition", [&] { QelSetListenerPosition(0, 0, 0, 0, 0, 1, 0, 0, 0); }},
		    {"QelPlayMusic", [&] { QelPlayMusic("tone.wav", -1, 0); }},
		    {"QelStartSound", [&] { QelStartSound("no such device"); }},
		};
		for (const auto& c : cases)
		{
			SCOPED_TRACE(c.Name);
			const std::string printed = qeltest::captureOutput(c.Call);
			EXPECT_EQ(1, linesStartingWith(printed, std::string(c.Name) + ": ")) << printed;
		}
		// The good ones say nothing.
		const std::string printed = qeltest::captureOutput([&] {
			QelSetVoiceDistance(voice, 2, 50);
			QelSetVoiceRolloff(voice, 0.5f);
			QelSetVoicePosition(voice, 1, 2, 3);
			QelSetVoiceTime(voice, 0.25f);
			// Models 0 to 6 are accepted; 7 was refused above, so the two together fix the end of
			// the range.
			for (int model = 0; model <= 6; ++model)
				QelSetDistanceModel(model);
			QelSetDopplerFactor(0.5f);
			QelSetSpeedOfSound(100);
			QelSetMasterVolume(0.5f);
			QelSetListenerPosition(0, 0, 0, 0, 0, 1, 0, 1, 0);
			QelSetListenerNode(QelAddCubeSceneNode(1));
			QelSetListenerNode(0);
			// Starting sound that already runs succeeds quietly, while the unknown device name
			// above was refused.
			EXPECT_EQ(1, QelStartSound(nullptr));
		});
		EXPECT_EQ("", printed);
		// The voice has gone on playing since it was set to 0.25, so the tolerance covers the
		// calls made in between.
		EXPECT_NEAR(0.25f, QelGetVoiceTime(voice), 0.05f);
	}

	TEST_F(Sound, VoicesEndWhenPlayedOutStoppedRemovedOrTheirNodeGoes)
	{
		const QEL_HANDLE shortSound = tone(0.05);
		// The long sound has a file of its own, as tone() has already used its one name for the
		// short sound.
		const QEL_HANDLE longSound = QelLoadSound(write("long.wav", qeltest::sine(440, 5)).c_str());
		const QEL_HANDLE node = QelAddCubeSceneNode(1);
		const QEL_HANDLE playedOut = QelPlaySound(shortSound, 1, 1, 0, 0);
		const QEL_HANDLE stopped = QelPlaySound(longSound, 1, 1, 0, 1);
		const QEL_HANDLE onNode = QelPlaySound3D(longSound, 0, 0, 0, 1, 1, 1);
		QelAttachVoice(onNode, node);
		EXPECT_EQ(QEL_VOICE_PLAYING, QelGetVoiceState(onNode));
		QelStopVoice(stopped);
		// 0.3 seconds is well past the 0.05 of the short sound, so that voice has ended by itself
		// before the states are read.
		wait(0.3);
		QelRemoveNode(node);
		// The frames after the removal give the attached voice the chance to end with its node.
		wait(0.05);
		for (QEL_HANDLE voice : {playedOut, stopped, onNode, QEL_HANDLE(0)})
		{
			SCOPED_TRACE(voice);
			// Starts at -1 so that the ended state must have been returned by the call.
			int state = -1;
			const std::string printed =
			    qeltest::captureOutput([&] { state = QelGetVoiceState(voice); });
			EXPECT_EQ(QEL_VOICE_ENDED, state);
			EXPECT_EQ(1, linesStartingWith(printed, "QelGetVoiceState: ")) << printed;
		}
		// Removing a sound ends its voices first; then its handle is refused too.
		const QEL_HANDLE looping = QelPlaySound(longSound, 1, 1, 0, 1);
		// The voice is still looping here, so the removal has a live voice to end.
		QelRemoveSound(longSound);
		const std::string printed = qeltest::captureOutput([&] {
			EXPECT_EQ(0, QelGetVoiceState(looping));
			EXPECT_EQ(0.0f, QelGetSoundLength(longSound));
			EXPECT_EQ(0u, QelPlaySound(longSound, 1, 1, 0, 0));
		});
		// One line for each of the three calls: the voice's state, the length and the refused
		// play.
		EXPECT_EQ(3, std::count(printed.begin(), printed.end(), '\n')) << printed;
	}

	class CheckedSound : public Sound
	{
	protected:
		void SetUp() override
		{
			// Set ahead of the base SetUp, so that the variable is in place when the device
			// starts.
			setenv("QEL_CHECK_HANDLES", "1", 1);
			Sound::SetUp();
		}
	};

	TEST_F(CheckedSound, EndedAndForeignHandlesAreRefused)
	{
		const QEL_HANDLE sound = tone(0.05);
		const QEL_HANDLE voice = QelPlaySound(sound, 1, 1, 0, 0);
		const QEL_HANDLE node = QelAddCubeSceneNode(1);
		// The 0.05 second sound has ended long before this wait is over, which turns its handle
		// into that of an ended voice.
		wait(0.3);
		std::string printed = qeltest::captureOutput([&] { QelPauseVoice(voice); });
		EXPECT_NE(std::string::npos, printed.find("has ended")) << printed;
		printed = qeltest::captureOutput([&] { QelPauseVoice(node); });
		EXPECT_NE(std::string::npos, printed.find("is a node, not a voice")) << printed;
		// A voice's handle where a sound's is expected; it must be refused by kind even though it
		// once was valid.
		printed = qeltest::captureOutput([&] { QelPlaySound(voice, 1, 1, 0, 0); });
		EXPECT_EQ(1, linesStartingWith(printed, "QelPlaySound: ")) << printed;
		QelRemoveSound(sound);
		printed = qeltest::captureOutput([&] { QelGetSoundRate(sound); });
		EXPECT_EQ(1, linesStartingWith(printed, "QelGetSoundRate: ")) << printed;
	}

	// Three sources for voices (the device has four, one kept for music): the oldest voice that
	// has played out, else the quietest one that does not loop, gives its source up.
	class FewSources : public qeltest::NullDeviceTest
	{
	protected:
		void SetUp() override
		{
			// Comes before the base SetUp so that the device opens with the limit of four sources.
			qeltest::recordTo("few", 4);
			qeltest::NullDeviceTest::SetUp();
		}
	};

	TEST_F(FewSources, SourcesAreReusedButNeverFromALoopingVoice)
	{
		const QEL_HANDLE longSound = QelLoadSound(
		    qeltest::writeSound(qeltest::scratchPath("long.wav"), qeltest::sine(440, 5), 1, 44100)
		        .c_str());
		// These three fill the sources. The looping one is the quietest, so a choice by volume
		// alone would take it. None has played out, since the sound lasts five seconds, and the
		// fourth play must therefore take the source of the voice at 0.2.
		const QEL_HANDLE loud = QelPlaySound(longSound, 0.9f, 1, 0, 0);
		const QEL_HANDLE quiet = QelPlaySound(longSound, 0.2f, 1, 0, 0);
		const QEL_HANDLE looping = QelPlaySound(longSound, 0.1f, 1, 0, 1);
		ASSERT_NE(0u, looping);
		const QEL_HANDLE fourth = QelPlaySound(longSound, 1, 1, 0, 0);
		ASSERT_NE(0u, fourth);
		std::string printed = qeltest::captureOutput([&] {
			EXPECT_EQ(0, QelGetVoiceState(quiet));
			EXPECT_EQ(QEL_VOICE_PLAYING, QelGetVoiceState(loud));
			EXPECT_EQ(QEL_VOICE_PLAYING, QelGetVoiceState(looping));
		});
		// The one line is for the voice that lost its source; asking for the two that still play
		// prints nothing.
		EXPECT_EQ(1, linesStartingWith(printed, "QelGetVoiceState: ")) << printed;
		// Only looping voices left: the next play is refused.
		QelStopVoice(loud);
		// Two stops free two sources, and the two looping plays that follow fill them again. With
		// the first looping voice that makes three voices whose sources may not be taken.
		QelStopVoice(fourth);
		QelPlaySound(longSound, 1, 1, 0, 1);
		QelPlaySound(longSound, 1, 1, 0, 1);
		QEL_HANDLE refused = 1;
		printed = qeltest::captureOutput([&] { refused = QelPlaySound(longSound, 1, 1, 0, 0); });
		EXPECT_EQ(0u, refused);
		EXPECT_EQ(1, linesStartingWith(printed, "QelPlaySound: every one of the 3 sources"))
		    << printed;
		EXPECT_EQ(QEL_VOICE_PLAYING, QelGetVoiceState(looping));
	}

	TEST_F(Sound, MusicPlaysPausesMovesAndStops)
	{
		const std::string path =
		    write("music.ogg", qeltest::sine(330, 4), 1, 44100, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
		EXPECT_EQ(0, QelGetMusicState());
		ASSERT_EQ(1, QelPlayMusic(path.c_str(), 0.8f, 0));
		EXPECT_EQ(QEL_VOICE_PLAYING, QelGetMusicState());
		qeltest::runFrames(0.5, 10, {});
		const float played = QelGetMusicTime();
		// The tolerance is wider than one frame of a tenth of a second, the step in which this
		// loop advances.
		EXPECT_NEAR(0.5f, played, 0.15f);
		QelPauseMusic();
		EXPECT_EQ(QEL_VOICE_PAUSED, QelGetMusicState());
		const float paused = QelGetMusicTime();
		qeltest::runFrames(0.3, 10, {});
		EXPECT_NEAR(paused, QelGetMusicTime(), 0.01f);
		// The music is moved while paused, and the new time has to be readable at once, before a
		// frame runs.
		QelSetMusicTime(3.5f);
		EXPECT_NEAR(3.5f, QelGetMusicTime(), 0.01f);
		QelResumeMusic();
		QelSetMusicVolume(0.5f);
		// From 3.5 the four-second file has half a second left, so 0.8 seconds plays it out.
		qeltest::runFrames(0.8, 10, {});
		// Played out: no music any more.
		EXPECT_EQ(0, QelGetMusicState());
		ASSERT_EQ(1, QelPlayMusic(path.c_str(), 1, 1));
		// Looping from 3.9 for 0.3 seconds passes the end at 4 and comes round to about 0.2, hence
		// a time below 0.5.
		QelSetMusicTime(3.9f);
		qeltest::runFrames(0.3, 10, {});
		EXPECT_EQ(QEL_VOICE_PLAYING, QelGetMusicState()) << "looping";
		EXPECT_LT(QelGetMusicTime(), 0.5f);
		QelStopMusic();
		EXPECT_EQ(0, QelGetMusicState());
		std::string printed = qeltest::captureOutput([&] {
			EXPECT_EQ(0.0f, QelGetMusicTime());
			QelPauseMusic();
			EXPECT_EQ(0, QelPlayMusic(qeltest::scratchPath("none.ogg").c_str(), 1, 0));
			EXPECT_EQ(0, QelPlayMusic(nullptr, 1, 0));
		});
		// Four lines for four calls: the time, the pause and the two refused plays. With no music
		// playing, the queries must complain once and not crash.
		EXPECT_EQ(4, std::count(printed.begin(), printed.end(), '\n')) << printed;
	}

	TEST_F(Sound, EverythingEndsAtStopAndStartsAgain)
	{
		const QEL_HANDLE sound = tone(2);
		QelPlaySound(sound, 1, 1, 0, 1);
		ASSERT_EQ(1, QelPlayMusic(write("music.wav", qeltest::sine(220, 2)).c_str(), 1, 1));
		QelStop();
		// The flag follows the device's real state. Should the start below fail, the ASSERT leaves
		// the test with the flag still false.
		Started = false;
		ASSERT_EQ(1, QelStart(QEL_EDT_NULL, 64, 64, 32, 0, 0, 0, 0));
		Started = true;
		EXPECT_EQ(0, QelGetMusicState());
		// The file name was used before the stop, so this also loads anew a path that the ended
		// session had cached.
		const QEL_HANDLE again = tone(0.2);
		ASSERT_NE(0u, again);
		EXPECT_NE(0u, QelPlaySound(again, 1, 1, 0, 0));
	}
#endif

	// With no audio device OpenAL Soft still mixes, into nothing, and one line says so: a voice
	// plays out in its own time as it would be heard.
	class NoAudioDevice : public qeltest::NullDeviceTest
	{
	protected:
		void SetUp() override
		{
			// The configuration allows one driver and points it at a device file that does not
			// exist, so opening real output fails on whatever machine runs the test.
			const std::string conf = qeltest::scratchPath("none.conf");
			std::ofstream(conf) << "[general]\ndrivers = oss\n[oss]\ndevice = "
			                    << qeltest::scratchPath("no-such-dsp") << "\n";
			setenv("ALSOFT_CONF", conf.c_str(), 1);
			// The variable would override the drivers line of the configuration, and the Sound
			// tests of the same process set it to null.
			unsetenv("ALSOFT_DRIVERS");
			qeltest::NullDeviceTest::SetUp();
		}
	};

	TEST_F(NoAudioDevice, SoundGoesToASilentOutputWithOneLine)
	{
		int started = 0;
		const std::string printed =
		    qeltest::captureOutput([&] { started = QelStartSound(nullptr); });
#if QEL_SOUND
		EXPECT_EQ(1, started);
		EXPECT_EQ(1, linesStartingWith(printed, "QelStartSound: there is no audio device"))
		    << printed;
		const QEL_HANDLE sound = QelLoadSound(
		    qeltest::writeSound(qeltest::scratchPath("t.wav"), qeltest::sine(440, 0.3), 1, 44100)
		        .c_str());
		const QEL_HANDLE voice = QelPlaySound(sound, 1, 1, 0, 0);
		// Halfway through the 0.3 second sound; the second wait brings the total to 0.45, past its
		// end. The voice must keep this time although nothing is heard.
		wait(0.15);
		EXPECT_EQ(QEL_VOICE_PLAYING, QelGetVoiceState(voice));
		EXPECT_NEAR(0.15f, QelGetVoiceTime(voice), 0.05f);
		wait(0.3);
		EXPECT_EQ(QEL_VOICE_ENDED, QelGetVoiceState(voice));
#else
		// In a build without sound the same call fails, and says so in one line of its own.
		EXPECT_EQ(0, started);
		EXPECT_EQ(1,
		          linesStartingWith(printed, "QelStartSound: sound is not available in this build"))
		    << printed;
#endif
	}
} // namespace
