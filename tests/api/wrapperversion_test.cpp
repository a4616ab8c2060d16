// The version a caller compiles against, the one the shared library reports, and the ones the
// build stamped on the SONAME and the pkg-config file are the same release.
#include "qelbind.h"

#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
	TEST(Version, LibraryReportsTheHeadersRelease)
	{
		EXPECT_EQ(QEL_VERSION_MAJOR * 10000 + QEL_VERSION_MINOR * 100 + QEL_VERSION_PATCH,
		          QelGetVersion());
		EXPECT_EQ(QEL_VERSION, QelGetVersion());
		// Reported without a device: a caller checks before QelStart.
		EXPECT_EQ(10300, QelGetVersion()) << "this release is 1.3.0";
	}

	TEST(Version, StringSpellsTheThreeNumbers)
	{
		const std::string expected = std::to_string(QEL_VERSION_MAJOR) + "." +
		                             std::to_string(QEL_VERSION_MINOR) + "." +
		                             std::to_string(QEL_VERSION_PATCH);
		EXPECT_EQ(expected, QEL_VERSION_STRING);
		EXPECT_EQ(expected, QEL_PROJECT_VERSION) << "the build reads the header's numbers";
	}

	TEST(Version, SonameAndPkgConfigFollowTheHeader)
	{
#if defined(_WIN32)
		// Windows binds a DLL by its name alone: no version in it (QelGetVersion tells).
		EXPECT_EQ(std::string("qelbind.dll"), QEL_SONAME);
#else
		EXPECT_EQ("libqelbind.so." + std::to_string(QEL_VERSION_MAJOR), QEL_SONAME);
#endif

		std::ifstream pc(QEL_PKGCONFIG_FILE);
		ASSERT_TRUE(pc) << QEL_PKGCONFIG_FILE;
		std::stringstream text;
		text << pc.rdbuf();
		EXPECT_NE(std::string::npos, text.str().find("\nVersion: " QEL_VERSION_STRING "\n"))
		    << text.str();
	}
} // namespace
