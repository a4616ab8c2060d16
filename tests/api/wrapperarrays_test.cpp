// Array calls: each does what count single calls do, skips 0 and refused handles with one line,
// and returns what it did.
#include "qelbind.h"
#include "qeltest.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
	using Arrays = qeltest::NullDeviceTest;

	// Adds n unit cubes to the running scene and returns their handles in creation order; a device
	// must already be up.
	std::vector<QEL_HANDLE> cubes(int n)
	{
		std::vector<QEL_HANDLE> out;
		for (int i = 0; i < n; ++i)
			out.push_back(QelAddCubeSceneNode(1.0f));
		return out;
	}

	TEST_F(Arrays, SetAndGetMatchTheSingleCalls)
	{
		const std::vector<QEL_HANDLE> nodes = cubes(3);
		// Three floats belong to each node, packed without gaps: node i owns elements 3 * i to 3 *
		// i + 2, so node 1 gets 4, 5, 6.
		const std::vector<float> xyz = {1, 2, 3, 4, 5, 6, 7, 8, 9};
		EXPECT_EQ(3, QelSetNodePositions(nodes.data(), xyz.data(), 3));
		for (int i = 0; i < 3; ++i)
		{
			float x, y, z;
			QelGetNodePosition(nodes[i], &x, &y, &z);
			EXPECT_EQ(xyz[3 * i], x);
			EXPECT_EQ(xyz[3 * i + 1], y);
			EXPECT_EQ(xyz[3 * i + 2], z);
		}
		// The -1 fill matches no position above, so an element the read failed to write would show
		// in the comparison.
		std::vector<float> back(9, -1.0f);
		EXPECT_EQ(3, QelGetNodePositions(nodes.data(), back.data(), 3));
		EXPECT_EQ(xyz, back);

		// back still holds the positions here, so the rotation read has to overwrite all nine
		// elements. Angles are compared within 1e-3, unlike positions and scales, which must come
		// back exactly.
		const std::vector<float> degrees = {10, 20, 30, 0, 90, 0, 45, 0, 0};
		EXPECT_EQ(3, QelSetNodeRotations(nodes.data(), degrees.data(), 3));
		EXPECT_EQ(3, QelGetNodeRotations(nodes.data(), back.data(), 3));
		for (int i = 0; i < 9; ++i)
			EXPECT_NEAR(degrees[i], back[i], 1e-3f) << i;
		float rx, ry, rz;
		QelGetNodeRotation(nodes[1], &rx, &ry, &rz);
		EXPECT_NEAR(90.0f, ry, 1e-3f);

		const std::vector<float> scales = {1, 2, 3, 2, 2, 2, 0.5f, 1, 1};
		EXPECT_EQ(3, QelSetNodeScales(nodes.data(), scales.data(), 3));
		EXPECT_EQ(3, QelGetNodeScales(nodes.data(), back.data(), 3));
		EXPECT_EQ(scales, back);

		// 256 is 0x100: not zero as an int, but its low byte is 0, so the third node ends up
		// hidden.
		const int visible[] = {0, 1, 256};
		EXPECT_EQ(3, QelSetNodeVisibilities(nodes.data(), visible, 3));
		auto shown = [](QEL_HANDLE h) {
			// Works because a handle is the address of the ISceneNode itself; the state is read
			// from the engine rather than through another library call.
			return reinterpret_cast<irr::scene::ISceneNode*>(h)->isVisible();
		};
		EXPECT_FALSE(shown(nodes[0]));
		EXPECT_TRUE(shown(nodes[1]));
		EXPECT_FALSE(shown(nodes[2])) << "flags are read by their low byte";
	}

	TEST_F(Arrays, ZeroHandlesAreSkippedWithOneLineAndCounted)
	{
		// With entries 1 and 3 zeroed, two real nodes remain. The message must count both gaps but
		// name only the first, index 1.
		std::vector<QEL_HANDLE> nodes = cubes(4);
		nodes[1] = 0;
		nodes[3] = 0;
		const std::vector<float> xyz(12, 5.0f);
		int done = -1;
		const std::string out = qeltest::captureOutput(
		    [&] { done = QelSetNodePositions(nodes.data(), xyz.data(), 4); });
		EXPECT_EQ(2, done);
		EXPECT_EQ(
		    "QelSetNodePositions: 2 of 4 nodes skipped, the first at index 1: node handle 0\n",
		    out);
		// The stored error is the printed line without its newline.
		EXPECT_STREQ("QelSetNodePositions: 2 of 4 nodes skipped, the first at index 1: node handle "
		             "0",
		             QelGetLastError());
		// Filled with -1 so that a 0 in a skipped slot proves the call wrote it and did not merely
		// leave the slot alone.
		std::vector<float> back(12, -1.0f);
		qeltest::captureOutput([&] { done = QelGetNodePositions(nodes.data(), back.data(), 4); });
		EXPECT_EQ(2, done);
		EXPECT_EQ(std::vector<float>({5, 5, 5, 0, 0, 0, 5, 5, 5, 0, 0, 0}), back)
		    << "a skipped node reads as 0, 0, 0";
	}

	TEST_F(Arrays, BadCountsAndMissingArraysAreRefusedWhole)
	{
		const std::vector<QEL_HANDLE> nodes = cubes(2);
		const float xyz[6] = {};
		float out[6] = {7, 7, 7, 7, 7, 7};
		// The lambdas in the table capture nothing, which lets them convert to a plain function
		// pointer; whatever they need comes in as parameters.
		struct SCase
		{
			const char* Name;
			int (*Call)(const QEL_HANDLE*, const float*, float*);
			const char* Line;
		};
		const SCase cases[] = {
		    {"negative count",
		     [](const QEL_HANDLE* n, const float* in, float*) {
			     return QelSetNodePositions(n, in, -1);
		     },
		     "QelSetNodePositions: count -1 is negative\n"},
		    {"no nodes",
		     [](const QEL_HANDLE*, const float* in, float*) {
			     return QelSetNodeScales(nullptr, in, 2);
		     },
		     "QelSetNodeScales: node array is NULL\n"},
		    {"no values",
		     [](const QEL_HANDLE* n, const float*, float*) {
			     return QelSetNodeRotations(n, nullptr, 2);
		     },
		     "QelSetNodeRotations: value array is NULL\n"},
		    {"no room",
		     [](const QEL_HANDLE* n, const float*, float*) {
			     return QelGetNodeScales(n, nullptr, 2);
		     },
		     "QelGetNodeScales: value array is NULL\n"},
		    {"negative read",
		     [](const QEL_HANDLE* n, const float*, float* o) {
			     return QelGetNodePositions(n, o, -5);
		     },
		     "QelGetNodePositions: count -5 is negative\n"},
		};
		for (const SCase& c : cases)
		{
			// Starts at -1 so that the expected 0 can only come from the call's return value.
			int done = -1;
			const std::string printed =
			    qeltest::captureOutput([&] { done = c.Call(nodes.data(), xyz, out); });
			EXPECT_EQ(0, done) << c.Name;
			EXPECT_EQ(c.Line, printed) << c.Name;
		}
		// Only the read with count -5 was handed this array, so the surviving 7 speaks for that
		// case.
		EXPECT_EQ(7.0f, out[0]) << "a refused read leaves the array as it was";
		// A count of 0 is accepted even with both arrays NULL, and prints nothing.
		EXPECT_EQ("", qeltest::captureOutput(
		                  [&] { EXPECT_EQ(0, QelSetNodePositions(nullptr, nullptr, 0)); }))
		    << "nothing to do is no error";
	}

	TEST(ArraysChecked, RemovedNodesAreSkippedNotRead)
	{
		// Set before QelStart so that the setting is already there when the library comes up; this
		// is why the test starts the device itself instead of using the fixture.
		setenv("QEL_CHECK_HANDLES", "1", 1);
		ASSERT_EQ(1, QelStart(QEL_EDT_NULL, 64, 64, 32, 0, 0, 0, 0));
		std::vector<QEL_HANDLE> nodes = cubes(3);
		// The handle stays in the array, non-zero but naming a node that is gone. Two of the three
		// nodes are therefore set.
		QelRemoveNode(nodes[0]);
		const float xyz[9] = {1, 1, 1, 2, 2, 2, 3, 3, 3};
		int done = -1;
		const std::string out =
		    qeltest::captureOutput([&] { done = QelSetNodePositions(nodes.data(), xyz, 3); });
		EXPECT_EQ(2, done);
		// Only a part of the line is matched, because the handle's value after it differs from run
		// to run.
		EXPECT_NE(std::string::npos, out.find("1 of 3 nodes skipped, the first at index 0: node "
		                                      "handle"))
		    << out;
		QelStop();
		// The environment belongs to the whole process, so the setting is taken back for the tests
		// that follow.
		unsetenv("QEL_CHECK_HANDLES");
	}
} // namespace
