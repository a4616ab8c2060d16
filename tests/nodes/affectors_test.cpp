// The library's own affectors, driven directly through affect() on particle arrays, and once each
// through a real particle system advanced frame by frame.
#include "qelbind/CColorMorphAffector.h"
#include "qelbind/CParticleEmissionAffector.h"
#include "qelbind/CParticlePushAffector.h"
#include "qelbind/CSplineAffector.h"
#include "core/qelglobals.h"
#include "probeaffector.h"
#include "qeltest.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

using namespace irr;
using scene::SParticle;

namespace
{
	// Life defaults to 0 through 100000 ms, so a test that passes only a position gets a particle
	// that is alive at the times it uses.
	SParticle particleAt(const core::vector3df& pos, u32 start = 0, u32 end = 100000)
	{
		// The empty braces value-initialise the record, so fields not set below hold fixed
		// contents. The byte-wise comparisons and checksums further down depend on that.
		SParticle p{};
		p.pos = pos;
		p.startTime = start;
		p.endTime = end;
		return p;
	}

	using qeltest::ProbeAffector;

	// Hands ownership to the node: addAffector takes its own reference and the drop gives up the
	// one from new. The returned pointer is borrowed and is good only while the node keeps the
	// affector. The template keeps the concrete type, so callers need no cast.
	template <typename T> T* attached(scene::IParticleSystemSceneNode* ps, T* affector)
	{
		ps->addAffector(affector);
		affector->drop();
		return affector;
	}

	// ---------------------------------------------------------------- push

	TEST(PushAffector, FirstCallOnlyRecordsTheTime)
	{
		// The constructor takes centre, strength, furthest, nearest, column radius and the radial
		// flag, in that order; here the reach is 100 with no inner radius and no column.
		scene::CParticlePushAffector push({0, 0, 0}, {0, 20, 0}, 100, 0, 0, false);
		SParticle p = particleAt({25, 0, 0});
		push.affect(1000, &p, 1);
		EXPECT_EQ(0.0f, p.pos.Y);
		push.affect(1500, &p, 1); // dt 0.5 s
		// At 25 of 100 the falloff leaves 0.75, so half a second at strength 20 lifts by 7.5.
		EXPECT_FLOAT_EQ(20 * 0.75f * 0.5f, p.pos.Y);
	}

	// One position in one shell and the share of the push it should get. The radii stand here in
	// the opposite order to the constructor's.
	struct ShellCase
	{
		float nearest, furthest; // as the constructor takes them
		core::vector3df pos;     // centre at the origin
		float factor;            // expected share of strength × dt
	};

	TEST(PushAffector, ShellFalloffLinearFromTheCentreAndTentInAShell)
	{
		// In the tent rows the share is 1 - |2u - width| / width with u = distance - nearest. At
		// 23.75, u is 8.75, so |17.5 - 35| / 35 = 0.5 and 0.5 remains. Both edges come out as 0.
		const ShellCase cases[] = {
		    // nearest 0: straight fall from 1 at the centre to 0 at the outer edge
		    {0, 100, {25, 0, 0}, 0.75f},
		    {0, 100, {0, 0, 0}, 1.0f},
		    {0, 100, {0, 0, 99.9f}, 0.001f},
		    {0, 100, {100, 0, 0}, 0.0f},
		    {0, 100, {0, 150, 0}, 0.0f},
		    // nearest 15, furthest 50: width 35, a tent peaking in the middle of the shell
		    {15, 50, {32.5f, 0, 0}, 1.0f},
		    {15, 50, {0, 0, 23.75f}, 0.5f},
		    {15, 50, {15, 0, 0}, 0.0f},
		    {15, 50, {50, 0, 0}, 0.0f},
		    {15, 50, {14.9f, 0, 0}, 0.0f},
		};
		for (const ShellCase& c : cases)
		{
			// A fresh affector for each case, so each has its own clock and the first call below
			// records 1000 again. Furthest goes before nearest.
			scene::CParticlePushAffector push({0, 0, 0}, {0, 20, 0}, c.furthest, c.nearest, 0,
			                                  false);
			SParticle p = particleAt(c.pos);
			push.affect(1000, &p, 1);
			push.affect(1250, &p, 1); // dt 0.25 s
			// The start height is added because one case begins at Y 150 and must stay there.
			EXPECT_NEAR(c.pos.Y + 20 * c.factor * 0.25f, p.pos.Y, 1e-4)
			    << "nearest " << c.nearest << " furthest " << c.furthest << " at " << c.pos.X << ","
			    << c.pos.Y << "," << c.pos.Z;
			// The strength has no X or Z part, so these two must be exactly unchanged, not merely
			// close.
			EXPECT_EQ(c.pos.X, p.pos.X);
			EXPECT_EQ(c.pos.Z, p.pos.Z);
		}
	}

	TEST(PushAffector, SettersTakeTheWidthAndMoveTheOuterEdgeWithTheInner)
	{
		scene::CParticlePushAffector push({0, 0, 0}, {0, 20, 0}, 50, 15, 0, false);
		// The getter returns furthest - nearest = 50 - 15, not the 50 given to the constructor.
		EXPECT_EQ(35.0f, push.getFurthestDistanceOfEffect());
		SParticle p[2] = {particleAt({60, 0, 0}), particleAt({40, 0, 0})};
		push.affect(1000, p, 2);
		push.affect(2000, p, 2);
		EXPECT_EQ(0.0f, p[0].pos.Y) << "60 lies outside the shell from 15 to 50";

		// The setter's value is the width: the shell now runs from 15 to 65.
		push.setFurthestDistanceOfEffect(50);
		EXPECT_EQ(50.0f, push.getFurthestDistanceOfEffect());
		// The particle at 40 was lifted by the step above. Without the reset its distance from the
		// centre would no longer be 40 and the expected values would not hold.
		p[0].pos.Y = p[1].pos.Y = 0;
		// One call is enough now: the clock already stands at 2000, so this is a step of one
		// second.
		push.affect(3000, p, 2);
		// Distance 60 gives u = 45 in a width of 50, so the share is 1 - |90 - 50| / 50 = 0.2 and
		// the lift is 4.
		EXPECT_NEAR(20 * (1 - std::fabs(2 * 45.0f - 50) / 50), p[0].pos.Y, 1e-4);
		EXPECT_NEAR(20 * 1.0f, p[1].pos.Y, 1e-4) << "40 is the middle of 15 to 65";

		// Moving the inner radius keeps the width: 30 to 80.
		push.setNearestDistanceOfEffect(30);
		// 79 was beyond the old outer edge of 65 and 20 was inside the old shell. The pair
		// therefore shows that both edges moved: the first is now pushed, the second no longer.
		SParticle far = particleAt({79, 0, 0});
		SParticle inside = particleAt({20, 0, 0});
		push.affect(4000, &far, 1);
		push.affect(5000, &inside, 1);
		EXPECT_GT(far.pos.Y, 0.0f);
		EXPECT_EQ(0.0f, inside.pos.Y);
	}

	TEST(PushAffector, ColumnFactorIsNotClampedAndTurnsThePushRound)
	{
		scene::CParticlePushAffector push({0, 0, 0}, {0, 20, 0}, 100, 0, 20, false);
		// The column measures horizontal distance from the axis. The first particle is 30 out with
		// a radius of 20, so it is pushed down by 7 instead of up; the second is 10 out and rises
		// by 9.
		SParticle p[2] = {particleAt({30, 0, 0}), particleAt({0, 0, 10})};
		push.affect(1000, p, 2);
		push.affect(2000, p, 2);
		// distance falloff 0.7, column factor (20 - 30) / 20 = -0.5
		EXPECT_NEAR(20 * 0.7f * -0.5f, p[0].pos.Y, 1e-4);
		// distance falloff 0.9, column factor (20 - 10) / 20 = 0.5
		EXPECT_NEAR(20 * 0.9f * 0.5f, p[1].pos.Y, 1e-4);
	}

	TEST(PushAffector, RadialModePullsTowardsTheAxisAndLeavesTheCentreAlone)
	{
		// The demo's curl: a shell from 15 to 50 around (0, 50, 0) pulling inwards.
		scene::CParticlePushAffector push({0, 50, 0}, {-8, 0, -8}, 50, 15, 0, true);
		// The offsets from the centre are (20, 10, 10) and (-12, -10, 16), about 24.5 and 22.4
		// long, so both lie inside the shell.
		SParticle p[3] = {particleAt({20, 60, 10}), particleAt({-12, 40, 16}),
		                  particleAt({0, 50, 0})};
		// The affector moves particles in place, so the expected values need a copy of the
		// starting positions.
		const SParticle before[3] = {p[0], p[1], p[2]};
		push.affect(1000, p, 3);
		push.affect(2000, p, 3);
		for (int i = 0; i < 2; ++i)
		{
			const core::vector3df d = before[i].pos - core::vector3df(0, 50, 0);
			const double length =
			    std::sqrt(double(d.X) * d.X + double(d.Y) * d.Y + double(d.Z) * d.Z);
			// The tent again, with inner radius 15 and width 35. In radial mode each component of
			// the unit direction is multiplied by the matching strength component, so the negative
			// strength of -8 pulls inwards.
			const double tent = 1 - std::fabs(2 * (length - 15) - 35) / 35;
			EXPECT_NEAR(before[i].pos.X - 8 * tent * d.X / length, p[i].pos.X, 1e-4) << i;
			EXPECT_NEAR(before[i].pos.Z - 8 * tent * d.Z / length, p[i].pos.Z, 1e-4) << i;
			// The Y strength is 0, so although the direction has a Y part the height must stay
			// exactly the same.
			EXPECT_EQ(before[i].pos.Y, p[i].pos.Y) << "keeps its height";
			const float h0 = std::hypot(before[i].pos.X, before[i].pos.Z);
			EXPECT_LT(std::hypot(p[i].pos.X, p[i].pos.Z), h0) << "nearer to the axis";
		}

		// Exactly at the centre there is no direction: nothing moves, no NaN.
		scene::CParticlePushAffector atCentre({0, 0, 0}, {60, 8, 60}, 75, 0, 0, true);
		// With an inner radius of 0 the centre belongs to the shell and has the full share of 1.
		// Only the zero direction keeps this particle in place, and dividing by its length would
		// give NaN.
		SParticle c = particleAt({0, 0, 0});
		atCentre.affect(1000, &c, 1);
		atCentre.affect(2000, &c, 1);
		EXPECT_EQ(core::vector3df(0, 0, 0), c.pos);
	}

	TEST(PushAffector, DisabledItKeepsTheClockSoReEnablingMakesNoLongStep)
	{
		scene::CParticlePushAffector push({0, 0, 0}, {0, 20, 0}, 100, 0, 0, false);
		SParticle p = particleAt({0, 0, 0});
		push.affect(1000, &p, 1);
		push.setEnabled(false);
		// Calls made while disabled must still advance the stored time. If they did not, the call
		// at 8100 would see 7.1 seconds since 1000 and lift by 142 instead of 2.
		push.affect(4000, &p, 1);
		push.affect(8000, &p, 1);
		EXPECT_EQ(0.0f, p.pos.Y);
		push.setEnabled(true);
		push.affect(8100, &p, 1);
		EXPECT_NEAR(20 * 0.1f, p.pos.Y, 1e-5) << "only the last 100 ms count";
	}

	//! FNV-1a over the whole particle records: a change to any byte of any particle shows.
	u64 checksum(const std::vector<SParticle>& particles)
	{
		// The start value is the FNV offset basis and the factor below is the 64-bit FNV prime;
		// the product wraps modulo 2^64 by the rules of unsigned arithmetic.
		u64 hash = 14695981039346656037ull;
		// Reads the records as raw memory, so the pinned values belong to one field layout and
		// byte order. Adding or moving a field of SParticle changes them even when the motion is
		// the same.
		const unsigned char* bytes = reinterpret_cast<const unsigned char*>(particles.data());
		for (size_t i = 0; i < particles.size() * sizeof(SParticle); ++i)
			hash = (hash ^ bytes[i]) * 1099511628211ull;
		return hash;
	}

	//! A particle cloud around the centre: pseudo-random points inside and outside the shell,
	//! and the points where the arithmetic is delicate (the centre, both shell edges on each
	//! axis, the column's edge, signed zeros). An odd count leaves a tail after any block.
	std::vector<SParticle> shellCloud(const core::vector3df& centre, f32 nearest, f32 outer,
	                                  f32 column)
	{
		std::vector<SParticle> particles;
		// A fixed seed and a generator of its own give the same sequence on each call, which the
		// pinned checksums and the second cloud built after the steps both need.
		u32 state = 12345;
		auto next = [&state]() {
			// A linear congruential step; the u32 wraparound is its modulus.
			state = state * 1664525u + 1013904223u;
			// Drops the low 8 bits. The 24 that remain fit a float exactly, and dividing by 2^24
			// gives 0 up to but not including 1, which is then stretched to -1 up to but not
			// including 1.
			return static_cast<f32>(state >> 8) / 16777216.0f * 2.0f - 1.0f;
		};
		for (int i = 0; i < 1001; ++i)
		{
			// The cube reaches 1.3 times the outer radius each way, so some points fall beyond the
			// shell and must be left alone.
			const f32 reach = outer * 1.3f;
			SParticle p = particleAt(centre + core::vector3df(next(), next(), next()) * reach,
			                         static_cast<u32>(i), 100000u + static_cast<u32>(i));
			// Velocity, colour and times differ from particle to particle, so a loop that writes
			// to a field other than the position, or mixes up neighbours, shows in the comparison.
			p.vector.set(next(), next(), next());
			p.color.color = state;
			particles.push_back(p);
		}
		const f32 edges[] = {0.0f, nearest, outer, column, -nearest, -outer, -column, -0.0f};
		for (f32 e : edges)
			for (const core::vector3df& axis :
			     {core::vector3df(1, 0, 0), core::vector3df(0, 1, 0), core::vector3df(0, 0, 1)})
				particles.push_back(particleAt(centre + axis * e));
		// Set directly and not as an offset: a centre at 0 plus a negative zero gives positive
		// zero, so the sign would be lost on the way.
		particles.push_back(particleAt({-0.0f, -0.0f, -0.0f}));
		return particles;
	}

	// One affector configuration. Furthest comes before nearest here, as in the constructor,
	// unlike in ShellCase.
	struct PushShape
	{
		const char* name;
		core::vector3df centre, strength;
		f32 furthest, nearest, column; // as the constructor takes them
		bool radial;
		u64 pinned; // checksum of the cloud after the steps below
	};

	//! The affector as first written, one particle at a time, in the precision it chose: the
	//! model that any faster form of the loop must match bit for bit.
	void modelStep(const PushShape& s, f32 dt, std::vector<SParticle>& particles)
	{
		// Zero or negative for the two degenerate shapes. No u can then pass the range test below,
		// so nothing moves and the division by width is not reached.
		const f32 width = s.furthest - s.nearest;
		for (SParticle& p : particles)
		{
			const core::vector3df d = p.pos - s.centre;
			// The squares are summed in double and the root is rounded to float once. Doing it in
			// float throughout could change the last bit, and the comparison allows no difference.
			const f32 distance = static_cast<f32>(
			    std::sqrt(double(d.X) * d.X + double(d.Y) * d.Y + double(d.Z) * d.Z));
			const f32 u = distance - s.nearest;
			// The inner edge belongs to the shell and the outer one does not. Written as a negated
			// condition it also skips a NaN distance.
			if (!(u >= 0.0f && u < width))
				continue;
			// The straight fall is computed in float, the tent in double because of its double
			// literals, and only the result is rounded. The two precisions are part of what must
			// match.
			f32 factor = s.nearest == 0.0f
			                 ? (1.0f - u / width) * dt
			                 : static_cast<f32>((1.0 - std::fabs(2.0 * u - width) / width) * dt);
			if (s.column != 0.0f)
			{
				// Height is left out, so this is the distance from the vertical axis through the
				// centre. Below, the multiplication comes before the division; the other order
				// could round differently.
				const f32 h = static_cast<f32>(std::sqrt(double(d.X) * d.X + double(d.Z) * d.Z));
				factor = factor * (s.column - h) / s.column;
			}
			// Outside radial mode ones leave the strength as it is, so one set of position updates
			// serves both modes.
			core::vector3df direction(1, 1, 1);
			// The squared length is tested in float. If it is zero, the offset itself serves as
			// the direction and no reciprocal of zero is taken. Otherwise the offset is multiplied
			// by a reciprocal, which need not round like a division.
			if (s.radial && d.X * d.X + d.Y * d.Y + d.Z * d.Z != 0.0f)
				direction = d * (1.0f / distance);
			else if (s.radial)
				direction = d;
			p.pos.X += direction.X * s.strength.X * factor;
			p.pos.Y += direction.Y * s.strength.Y * factor;
			p.pos.Z += direction.Z * s.strength.Z * factor;
		}
	}

	TEST(PushAffector, EveryShellShapeKeepsItsResultsBitForBit)
	{
		// Nearest zero or not (straight fall or tent), column or none, radial or along the
		// strength; then a shell of no width and one turned inside out.
		const PushShape shapes[] = {
		    {"straight", {1, 2, 3}, {3, 20, -5}, 100, 0, 0, false, 0x153000c1f018634cull},
		    {"straight column", {0, 0, 0}, {0, 20, 0}, 100, 0, 20, false, 0x85e3f73d5923f82full},
		    {"tent", {-4, 50, 2}, {2, -7, 9}, 50, 15, 0, false, 0xad4778f7eb4e8038ull},
		    {"tent column", {0, 50, 0}, {0, 12, 0}, 50, 15, 30, false, 0x76e2042b31d1420dull},
		    {"radial straight", {5, -5, 5}, {60, 8, 60}, 75, 0, 0, true, 0xd07af6f4e13adc2bull},
		    {"radial straight column",
		     {0, 0, 0},
		     {10, 10, 10},
		     75,
		     0,
		     40,
		     true,
		     0x2123832eef086de6ull},
		    {"radial tent", {0, 50, 0}, {-8, 0, -8}, 50, 15, 0, true, 0xc4a38975721cd2deull},
		    {"radial tent column",
		     {3, 30, -3},
		     {-8, 4, -8},
		     60,
		     10,
		     25,
		     true,
		     0x26c82394513af6c0ull},
		    {"no width", {0, 0, 0}, {0, 20, 0}, 15, 15, 0, false, 0x8a557fe6b7e314b8ull},
		    {"inside out", {0, 0, 0}, {0, 20, 0}, 10, 40, 5, true, 0xebc8e9c6acfbc177ull},
		};
		// Milliseconds per frame: some ordinary frame lengths, a very short one and a long one.
		// Rounding differences would build up over the seven steps.
		const u32 steps[] = {16, 16, 17, 33, 1, 250, 16};
		// Every vector width the loop has (a width the processor lacks falls back narrower).
		for (const u32 bits : {128u, 256u, 512u})
			for (const PushShape& s : shapes)
			{
				SCOPED_TRACE(s.name);
				SCOPED_TRACE(bits);
				// The limit is set through the class and not on an instance, so it is chosen
				// before the affector of this round is built.
				scene::CParticlePushAffector::limitVectorBits(bits);
				scene::CParticlePushAffector push(s.centre, s.strength, s.furthest, s.nearest,
				                                  s.column, s.radial);
				// For the inside-out shape the nearest radius is the larger one, and the cloud has
				// to extend past whichever is larger.
				const f32 outer = std::max(s.furthest, s.nearest);
				std::vector<SParticle> particles = shellCloud(s.centre, s.nearest, outer, s.column);
				std::vector<SParticle> model = particles;
				u32 now = 1000;
				// Only starts the clock, which is why the model has no step to match it.
				push.affect(now, particles.data(), static_cast<u32>(particles.size()));
				for (u32 step : steps)
				{
					now += step;
					push.affect(now, particles.data(), static_cast<u32>(particles.size()));
					modelStep(s, step / 1000.0f, model);
				}
				// Compares bytes because a floating-point comparison would accept -0 for +0. The
				// first particle that differs ends the test and is named in the message.
				for (size_t i = 0; i < particles.size(); ++i)
					ASSERT_EQ(0, std::memcmp(&model[i], &particles[i], sizeof(SParticle)))
					    << "particle " << i << " at " << particles[i].pos.X << ","
					    << particles[i].pos.Y << "," << particles[i].pos.Z << " want "
					    << model[i].pos.X << "," << model[i].pos.Y << "," << model[i].pos.Z;
				// Builds the same cloud again to get the starting positions, since both copies
				// above have been moved.
				const std::vector<SParticle> start =
				    shellCloud(s.centre, s.nearest, outer, s.column);
				size_t moved = 0;
				for (size_t i = 0; i < particles.size(); ++i)
					moved += particles[i].pos != start[i].pos;
				// Compares two truth values: a shell with a positive width must move more than 100
				// particles, an empty one must not. Without this, a model and an affector that
				// both did nothing would agree.
				EXPECT_EQ(s.furthest > s.nearest, moved > 100) << moved << " moved";
				// The model check alone would miss a change made to both the model and the loop.
				// One pinned value per shape holds for the three vector widths.
				EXPECT_EQ(s.pinned, checksum(particles));
			}
	}

	TEST(PushAffector, EveryCountKeepsTheModelsBitsUpToTheLastParticle)
	{
		// Counts that end a block in every way the copy splits it (whole groups of 16, 8 and
		// 4, then single particles), and that end inside the first block.
		const PushShape s = {"tent column", {0, 50, 0}, {0, 12, 0}, 50, 15, 30, false, 0};
		const std::vector<SParticle> cloud = shellCloud(s.centre, s.nearest, s.furthest, s.column);
		for (const u32 bits : {128u, 256u, 512u})
			for (const u32 count : {1u, 3u, 4u, 5u, 12u, 13u, 28u, 31u, 60u, 63u, 64u, 93u, 125u})
			{
				SCOPED_TRACE(bits);
				SCOPED_TRACE(count);
				scene::CParticlePushAffector::limitVectorBits(bits);
				scene::CParticlePushAffector push(s.centre, s.strength, s.furthest, s.nearest,
				                                  s.column, s.radial);
				// Only the first count particles are the affector's: the rest must stay.
				std::vector<SParticle> particles(cloud.begin(), cloud.begin() + 130);
				// The model holds just the particles the affector is told about, while the
				// affector's array goes on to 130.
				std::vector<SParticle> model(cloud.begin(), cloud.begin() + count);
				push.affect(1000, particles.data(), count);
				push.affect(1016, particles.data(), count);
				// 0.016f is the same float as 16 / 1000.0f, so the step length brings in no
				// difference of its own.
				modelStep(s, 0.016f, model);
				// Adds the untouched originals behind the stepped ones, so the comparison up to
				// 130 also catches a block that writes past count.
				model.insert(model.end(), cloud.begin() + count, cloud.begin() + 130);
				for (size_t i = 0; i < particles.size(); ++i)
					ASSERT_EQ(0, std::memcmp(&model[i], &particles[i], sizeof(SParticle)))
					    << "particle " << i;
			}
	}

	// ---------------------------------------------------------- colour morph

	const video::SColor Red(255, 255, 0, 0), Green(255, 0, 255, 0), Blue(255, 0, 0, 255);
	// The channels are alpha, red, green, blue. They differ within the middle entries, so a
	// swapped channel or a forgotten alpha shows.
	const video::SColor Timed[4] = {video::SColor(0, 0, 0, 0), video::SColor(100, 200, 40, 0),
	                                video::SColor(255, 0, 100, 200),
	                                video::SColor(255, 255, 255, 255)};

	core::array<video::SColor> colorList(std::initializer_list<video::SColor> colors)
	{
		core::array<video::SColor> list;
		for (const video::SColor& c : colors)
			list.push_back(c);
		return list;
	}

	core::array<u32> timeList(std::initializer_list<u32> times)
	{
		core::array<u32> list;
		for (u32 t : times)
			list.push_back(t);
		return list;
	}

	//! The colour the affector gives a particle of that age with a life of 1000 ms.
	video::SColor colorAt(scene::CColorMorphAffector& morph, u32 age)
	{
		// Born at 10000 and not at 0, so an affector that took the current time for the age would
		// give the wrong colour.
		SParticle p = particleAt({0, 0, 0}, 10000, 11000);
		// A marker that is not among the colours under test. Getting it back means the affector
		// did not write, which the test of disabled and empty affectors relies on.
		p.color = video::SColor(1, 2, 3, 4);
		morph.affect(10000 + age, &p, 1);
		return p.color;
	}

	video::SColor half(const video::SColor& a, const video::SColor& b)
	{
		// Each channel is cut to an integer on its own: 255 and 0 give 127.5 and so 127, not 128.
		auto mid = [](u32 x, u32 y) { return u32(x * 0.5f + y * 0.5f); };
		return video::SColor(mid(a.getAlpha(), b.getAlpha()), mid(a.getRed(), b.getRed()),
		                     mid(a.getGreen(), b.getGreen()), mid(a.getBlue(), b.getBlue()));
	}

	struct MorphCase
	{
		u32 age;
		video::SColor expected;
	};

	void expectColors(scene::CColorMorphAffector& morph, std::initializer_list<MorphCase> cases,
	                  const char* what)
	{
		for (const MorphCase& c : cases)
			EXPECT_EQ(c.expected.color, colorAt(morph, c.age).color)
			    << what << " at age " << c.age << std::hex;
	}

	TEST(ColorMorphAffector, ColoursSpreadOverTheLifetime)
	{
		// With no times given, three colours make two spans of 500 ms over the life of 1000. Age
		// 250 is halfway from red to green, and ages past the end keep the last colour.
		scene::CColorMorphAffector smooth(colorList({Red, Green, Blue}), true, {});
		expectColors(smooth,
		             {{0, Red},
		              {250, video::SColor(255, 127, 127, 0)}, // each channel truncated
		              {500, Green},
		              {1000, Blue},
		              {1700, Blue}},
		             "smooth");
		// At 999 the blend is 499/500 of the way from green to blue, about 0.5 green and 254.5
		// blue. The bounds leave room for rounding.
		const video::SColor nearlyBlue = colorAt(smooth, 999);
		EXPECT_EQ(0u, nearlyBlue.getRed());
		EXPECT_LE(nearlyBlue.getGreen(), 1u);
		EXPECT_GE(nearlyBlue.getBlue(), 253u);

		// Without blending a colour holds until the next one starts, so the last appears only at
		// the very end of the life.
		scene::CColorMorphAffector switched(colorList({Red, Green, Blue}), false, {});
		expectColors(switched, {{0, Red}, {499, Red}, {500, Green}, {999, Green}, {1000, Blue}},
		             "switched");

		scene::CColorMorphAffector single(colorList({Green}), true, {});
		expectColors(single, {{0, Green}, {600, Green}, {1000, Green}}, "one colour");
	}

	TEST(ColorMorphAffector, TimedColoursEndAtTheirAges)
	{
		const core::array<video::SColor> colors =
		    colorList({Timed[0], Timed[1], Timed[2], Timed[3]});
		// With times given, the particle's life of 1000 ms no longer matters: the ages run far
		// past it. Blending reaches the last colour at 3000, where the last slice begins, and
		// stays there.
		scene::CColorMorphAffector smooth(colors, true, timeList({1000, 2000, 3000, 4000}));
		expectColors(smooth,
		             {{0, Timed[0]},
		              {500, half(Timed[0], Timed[1])},
		              {1000, Timed[1]},
		              {2500, half(Timed[2], Timed[3])},
		              {3000, Timed[3]},
		              {3999, Timed[3]},
		              {9000, Timed[3]}},
		             "smooth");
		// Slices count from 0, so 1500 falls in the second, which runs from 1000 to 2000.
		EXPECT_EQ(1u, smooth.GetCurrentTimeSlice(1500));
		EXPECT_EQ(4u, smooth.GetCurrentTimeSlice(5000)) << "none left: LastSlice + 1";

		scene::CColorMorphAffector switched(colors, false, timeList({1000, 2000, 3000, 4000}));
		expectColors(switched,
		             {{0, Timed[0]},
		              {999, Timed[0]},
		              {1000, Timed[1]},
		              {1999, Timed[1]},
		              {2000, Timed[2]},
		              {3000, Timed[3]},
		              {5000, Timed[3]}},
		             "switched");

		// Lists of different lengths: only the first min(nT, nC) entries count.
		scene::CColorMorphAffector shortTimes(colors, false, timeList({1000, 2000}));
		// At 3500 the second colour is still shown although the colour list has four entries.
		expectColors(shortTimes, {{500, Timed[0]}, {1500, Timed[1]}, {3500, Timed[1]}},
		             "two times");
	}

	TEST(ColorMorphAffector, DegenerateTimesAndLifetimes)
	{
		// Equal neighbouring times: a span of 1 ms instead of a division by zero.
		scene::CColorMorphAffector equal(colorList({Red, Green, Blue}), true,
		                                 timeList({1000, 1000, 2000}));
		// Red holds through 999 and blue stands at 1000, so the shared time leaves no gradual
		// passage through green even with blending on.
		expectColors(equal, {{0, Red}, {500, Red}, {999, Red}, {1000, Blue}}, "equal times");

		// A particle that ends as it starts gets the last colour, at and after its birth.
		scene::CColorMorphAffector even(colorList({Red, Green, Blue}), true, {});
		// Start and end are both 10000, so the life is 0 and an age relative to it would mean
		// dividing by zero.
		for (u32 age : {0u, 5u})
		{
			SParticle p = particleAt({0, 0, 0}, 10000, 10000);
			even.affect(10000 + age, &p, 1);
			EXPECT_EQ(Blue.color, p.color.color) << "age " << age;
		}
	}

	TEST(ColorMorphAffector, DisabledOrEmptyLeavesTheColour)
	{
		scene::CColorMorphAffector morph(colorList({Red, Green}), true, {});
		morph.setEnabled(false);
		EXPECT_EQ(video::SColor(1, 2, 3, 4).color, colorAt(morph, 300).color);
		scene::CColorMorphAffector empty({}, true, {});
		EXPECT_EQ(video::SColor(1, 2, 3, 4).color, colorAt(empty, 300).color);
	}

	// ---------------------------------------------------------------- spline

	core::array<core::vector3df> square()
	{
		// Corners in order around the square. The spline treats them as a closed loop, so after
		// the last comes the first again.
		core::array<core::vector3df> points;
		points.push_back({0, 0, 0});
		points.push_back({10, 0, 0});
		points.push_back({10, 10, 0});
		points.push_back({0, 10, 0});
		return points;
	}

	TEST(SplineAffector, PullsAFixedStepTowardsThePointOfTheParticlesAge)
	{
		// At speed 1 a particle passes one point per 1000 ms. The 2 is the distance moved per
		// call, whatever time has passed between calls.
		scene::CSplineAffector spline(square(), 1, 0.5f, 2, false);
		struct
		{
			// The curve bulges beyond the corners. At 1500 the tangents are half the difference of
			// the neighbouring points, (5, 5) and (-5, 5); the midpoint of the segment plus an
			// eighth of their difference gives (10 + 1.25, 5).
			u32 age;
			core::vector3df target;
		} cases[] = {{0, {0, 0, 0}},
		             {1000, {10, 0, 0}},
		             {1500, {11.25f, 5, 0}}, // halfway from (10,0,0) to (10,10,0)
		             {4000, {0, 0, 0}},      // closed: round again
		             {4500, {5, -1.25f, 0}}};
		for (const auto& c : cases)
		{
			// Far from each target, so a step of 2 cannot overshoot and the direction is well
			// defined.
			const core::vector3df start(20, -30, 40);
			SParticle p = particleAt(start, 10000);
			spline.affect(10000 + c.age, &p, 1);
			EXPECT_TRUE(
			    qeltest::nearVector(start + (c.target - start).normalize() * 2, p.pos, 1e-4f));
			EXPECT_EQ(100000u, p.endTime);
		}

		// Exactly on its target a particle stays; nearer than the step it moves past.
		SParticle on = particleAt({11.25f, 5, 0}, 10000);
		// 0.5 above the target with a step of 2, so it ends 1.5 below: the step is not shortened
		// on arrival.
		SParticle close = particleAt({11.25f, 5, 0.5f}, 10000);
		spline.affect(11500, &on, 1);
		spline.affect(11500, &close, 1);
		EXPECT_TRUE(qeltest::nearVector({11.25f, 5, 0}, on.pos, 1e-4f));
		EXPECT_TRUE(qeltest::nearVector({11.25f, 5, -1.5f}, close.pos, 1e-4f));
	}

	TEST(SplineAffector, OnePointPullsStraightAndEmptyDoesNothing)
	{
		core::array<core::vector3df> one;
		one.push_back({5, 5, 5});
		scene::CSplineAffector spline(one, 2, 0.5f, 1, false);
		// With one point the age makes no difference, and the distance of 10 shrinks by exactly
		// the step of 1.
		for (u32 age : {0u, 700u, 3300u})
		{
			SParticle p = particleAt({5, 5, 15}, 10000);
			spline.affect(10000 + age, &p, 1);
			EXPECT_TRUE(qeltest::nearVector({5, 5, 14}, p.pos, 1e-4f));
		}
		scene::CSplineAffector empty({}, 1, 0.5f, 2, true);
		SParticle p = particleAt({1, 2, 3});
		empty.affect(5000, &p, 1);
		EXPECT_EQ(core::vector3df(1, 2, 3), p.pos);
	}

	TEST(SplineAffector, DeleteAtEndEndsParticlesNearTheLastPoint)
	{
		scene::CSplineAffector spline(square(), 1, 0.5f, 0.5f, true);
		// Age 3000: the target is the last point (0, 10, 0).
		SParticle p[2] = {particleAt({0, 11.2f, 0}, 7000), particleAt({0, 13, 0}, 7000)};
		// The step is 0.5 here. The first particle goes from 11.2 to 10.7, which is 0.7 from the
		// point; the second ends at 12.5, which is 2.5 away. Only the first is marked to end, at
		// the current time plus 1.
		spline.affect(10000, p, 2);
		EXPECT_EQ(10001u, p[0].endTime) << "within 1 after its step";
		EXPECT_EQ(100000u, p[1].endTime);
		// Still near the point a frame later: its end stays, it is not kept alive.
		spline.affect(10020, p, 2);
		EXPECT_EQ(10001u, p[0].endTime);
	}

	// ------------------------------------------------------ emission (stop)

	class EmissionAffector : public qeltest::NullDeviceTest
	{
	protected:
		void SetUp() override
		{
			qeltest::NullDeviceTest::SetUp();
			// False asks for a node without a default emitter, so the one set below is the only
			// one.
			ps = qel::engine.smgr->addParticleSystemSceneNode(false);
			emitter = ps->createBoxEmitter();
			ps->setEmitter(emitter);
			// The node's reference keeps the emitter alive from here on; the member is a borrowed
			// pointer.
			emitter->drop();
		}
		scene::IParticleSystemSceneNode* ps = nullptr;
		scene::IParticleEmitter* emitter = nullptr;
	};

	TEST_F(EmissionAffector, SwitchesTheEmitterOffAfterItsTimeFromTheFirstRun)
	{
		struct
		{
			// A given time of 0 is replaced by 1000 ms.
			u32 given, effective;
		} cases[] = {{2000, 2000}, {0, 1000}};
		for (const auto& c : cases)
		{
			// Set again in each round, because the previous round left both rates at 0.
			emitter->setMinParticlesPerSecond(5);
			emitter->setMaxParticlesPerSecond(10);
			auto* stop = new scene::CParticleEmissionAffector(c.given, emitter);
			EXPECT_EQ(c.effective, stop->getEmissionTime());
			stop->affect(50000, nullptr, 0); // the clock starts here, not at construction
			// One millisecond before the time is up nothing may have changed yet.
			stop->affect(50000 + c.effective - 1, nullptr, 0);
			EXPECT_EQ(5u, emitter->getMinParticlesPerSecond()) << c.given;
			EXPECT_EQ(10u, emitter->getMaxParticlesPerSecond()) << c.given;
			EXPECT_TRUE(stop->getEnabled());
			stop->affect(50000 + c.effective, nullptr, 0);
			EXPECT_EQ(0u, emitter->getMinParticlesPerSecond()) << c.given;
			EXPECT_EQ(0u, emitter->getMaxParticlesPerSecond()) << c.given;
			EXPECT_FALSE(stop->getEnabled());

			// Disabled it leaves restarted rates alone; enabled again it stops them at once.
			emitter->setMinParticlesPerSecond(3);
			emitter->setMaxParticlesPerSecond(3);
			stop->affect(90000, nullptr, 0);
			EXPECT_EQ(3u, emitter->getMaxParticlesPerSecond());
			// Enabling does not restart the clock. The time counted from 50000 is long over, so
			// the next call stops the emitter.
			stop->setEnabled(true);
			stop->affect(90001, nullptr, 0);
			EXPECT_EQ(0u, emitter->getMaxParticlesPerSecond());
			stop->drop();
		}
	}

	TEST_F(EmissionAffector, KeepsItsEmitterAliveWhenTheNodeReplacesIt)
	{
		auto* stop = attached(ps, new scene::CParticleEmissionAffector(100, emitter));
		scene::IParticleEmitter* first = emitter;
		// Without this reference the emitter would be freed together with the affector, and the
		// last count below would read freed memory.
		first->grab(); // ours, to look at it afterwards
		EXPECT_EQ(3, first->getReferenceCount()) << "node, affector, test";

		scene::IParticleEmitter* second = ps->createBoxEmitter();
		second->setMaxParticlesPerSecond(10);
		ps->setEmitter(second);
		second->drop();
		EXPECT_EQ(2, first->getReferenceCount()) << "the affector still holds the first";

		// The first call starts the clock and the second is exactly 100 ms later, the emission
		// time given above.
		stop->affect(1000, nullptr, 0);
		stop->affect(1100, nullptr, 0);
		EXPECT_EQ(0u, first->getMaxParticlesPerSecond()) << "it switches off its own emitter";
		EXPECT_EQ(10u, second->getMaxParticlesPerSecond()) << "not the node's new one";

		// Releases the last reference to the affector, so stop must not be used after this line.
		ps->removeAllAffectors();
		EXPECT_EQ(1, first->getReferenceCount()) << "released with the affector";
		first->drop();
	}

	TEST_F(EmissionAffector, WritesAndReadsEmissionTimeAsAFloat)
	{
		auto* stop = new scene::CParticleEmissionAffector(2500, emitter);
		io::IAttributes* out = qel::engine.device->getFileSystem()->createEmptyAttributes();
		stop->serializeAttributes(out);
		ASSERT_EQ(1u, out->getAttributeCount());
		EXPECT_STREQ("EmissionTime", out->getAttributeName(0));
		EXPECT_EQ(io::EAT_FLOAT, out->getAttributeType(0));
		EXPECT_EQ(2500.0f, out->getAttributeAsFloat(0));
		out->drop();

		io::IAttributes* in = qel::engine.device->getFileSystem()->createEmptyAttributes();
		// Another attribute in front, so the position of EmissionTime is 1 and the start index
		// makes a difference.
		in->addInt("Other", 7);
		in->addFloat("EmissionTime", 2500.9f);
		// The return value is the index at which the next reader goes on: unchanged if the
		// attribute there has another name, one further if it was read.
		EXPECT_EQ(0, stop->deserializeAttributes(0, in)) << "another name: nothing read";
		// Moves the value away from 2500 first; otherwise the check below would pass without
		// anything being read.
		stop->setEmissionTime(10);
		EXPECT_EQ(2, stop->deserializeAttributes(1, in));
		EXPECT_EQ(2500u, stop->getEmissionTime()) << "truncated towards zero";
		in->drop();
		stop->drop();
	}

	TEST_F(EmissionAffector, PushWritesOnlyItsWidthAndReadsItFromTheStartIndex)
	{
		auto* push = new scene::CParticlePushAffector({1, 2, 3}, {4, 5, 6}, 50, 15, 7, true);
		io::IAttributes* out = qel::engine.device->getFileSystem()->createEmptyAttributes();
		push->serializeAttributes(out);
		ASSERT_EQ(1u, out->getAttributeCount());
		EXPECT_STREQ("FurthestDistanceOfEffect", out->getAttributeName(0));
		EXPECT_EQ(io::EAT_FLOAT, out->getAttributeType(0));
		// The saved value is the width, 50 - 15, the same one that the getter and the setter use.
		EXPECT_EQ(35.0f, out->getAttributeAsFloat(0));
		out->drop();

		io::IAttributes* in = qel::engine.device->getFileSystem()->createEmptyAttributes();
		// The inner radius is not among the attributes read, so this entry only takes up index 0.
		in->addFloat("NearestDistanceOfEffect", 99);
		in->addFloat("FurthestDistanceOfEffect", 12.5f);
		EXPECT_EQ(0, push->deserializeAttributes(0, in));
		EXPECT_EQ(35.0f, push->getFurthestDistanceOfEffect());
		EXPECT_EQ(2, push->deserializeAttributes(1, in));
		EXPECT_EQ(12.5f, push->getFurthestDistanceOfEffect());
		EXPECT_EQ(5, push->deserializeAttributes(5, in)) << "past the end: nothing read";
		in->drop();

		// The others read nothing and hand the index back.
		auto* morph = new scene::CColorMorphAffector({}, true, {});
		auto* spline = new scene::CSplineAffector({}, 1, 1, 1, false);
		// The null pointer makes the point: these two return the index without looking at the
		// attributes.
		EXPECT_EQ(3, morph->deserializeAttributes(3, nullptr));
		EXPECT_EQ(3, spline->deserializeAttributes(3, nullptr));
		EXPECT_EQ(scene::EPAT_NONE, push->getType());
		EXPECT_EQ(scene::EPAT_NONE, morph->getType());
		EXPECT_EQ(scene::EPAT_NONE, spline->getType());
		morph->drop();
		spline->drop();
		push->drop();
	}

	// ------------------------------------------- through a real particle system

	class InParticleSystem : public qeltest::NullDeviceTest
	{
	protected:
		void SetUp() override
		{
			qeltest::NullDeviceTest::SetUp();
			ps = qel::engine.smgr->addParticleSystemSceneNode(false);
		}
		//! A box emitter at the origin whose particles have no velocity of their own.
		scene::IParticleEmitter* emit(u32 rate, u32 life = 100000)
		{
			// Rate, life and colour each get the same lower and upper bound, so chance decides
			// only where in the box a particle is born.
			scene::IParticleEmitter* e = ps->createBoxEmitter(
			    core::aabbox3df(-1, -1, -1, 1, 1, 1), core::vector3df(0, 0, 0), rate, rate,
			    video::SColor(0, 255, 255, 255), video::SColor(0, 255, 255, 255), life, life);
			ps->setEmitter(e);
			e->drop();
			return e;
		}
		//! Adds the probe last, so it sees what every other affector made of the frame.
		void probeLast() { probe = attached(ps, new ProbeAffector); }
		// Includes the end time when the step meets it. A later run should start after the
		// previous one ended, as the affectors measure the time between calls.
		void run(u32 from, u32 to, u32 step)
		{
			for (u32 t = from; t <= to; t += step)
				ps->doParticleSystem(t);
		}
		scene::IParticleSystemSceneNode* ps = nullptr;
		ProbeAffector* probe = nullptr;
	};

	TEST_F(InParticleSystem, PushAffectorLiftsTheParticlesOverFrames)
	{
		emit(100);
		attached(ps, new scene::CParticlePushAffector({0, 0, 0}, {0, 20, 0}, 100, 0, 0, false));
		probeLast();
		run(1000, 1500, 10);
		ASSERT_FALSE(probe->Seen.empty());
		// Must start above any height that can occur, so that the first particle replaces it.
		float lowest = 1e9f;
		for (const SParticle& p : probe->Seen)
			lowest = std::min(lowest, p.pos.Y);
		// Without an emitter no new particles join near the origin; they would be too young to
		// have risen by 20.
		ps->setEmitter(nullptr);
		run(1510, 3500, 10);
		// Full strength would give 40 in two seconds. The push weakens as the particles climb away
		// from the centre, so the bound asks for only half of that.
		for (const SParticle& p : probe->Seen)
			EXPECT_GT(p.pos.Y, lowest + 20) << "two seconds at nearly 20 per second";
	}

	TEST_F(InParticleSystem, ColorMorphColoursByAge)
	{
		// A life of 1000 ms within a run of 1500 lets particles pass through the colour change at
		// 500 before the last frame.
		emit(50, 1000);
		attached(ps, new scene::CColorMorphAffector(colorList({Red, Green, Blue}), false, {}));
		probeLast();
		run(1000, 2500, 20);
		ASSERT_FALSE(probe->Seen.empty());
		int green = 0;
		for (const SParticle& p : probe->Seen)
		{
			// The age is taken at the probe's own time, the moment at which the colours it
			// recorded were set.
			const u32 age = probe->Now - p.startTime;
			const video::SColor expected = age >= 1000 ? Blue : age >= 500 ? Green : Red;
			EXPECT_EQ(expected.color, p.color.color) << "age " << age;
			green += p.color == Green;
		}
		// Makes sure the middle colour was really present; particles that were still red would
		// satisfy the loop on their own.
		EXPECT_GT(green, 0);
	}

	TEST_F(InParticleSystem, SplineWithDeleteAtEndRemovesArrivingParticles)
	{
		core::array<core::vector3df> points;
		// A single point is the target at each age, so newborn particles count as arriving at
		// once.
		points.push_back({0, 0, 0});
		attached(ps, new scene::CSplineAffector(points, 1, 0.5f, 1, true));
		emit(50);
		probeLast();
		run(1000, 1200, 20);
		ASSERT_FALSE(probe->Seen.empty());
		// A corner of the box is about 1.73 from the point and so 0.73 after a step of 1. A
		// particle nearer than 1 overshoots but still ends within 1, so each one is marked.
		for (const SParticle& p : probe->Seen)
			EXPECT_LE(p.endTime, probe->Now + 1) << "born within 2 of the point, 1 after the step";
		ps->setEmitter(nullptr);
		// Two frames, because the system runs its affectors before it removes expired particles:
		// the probe can still see them at 1220 and finds none at 1240.
		run(1220, 1240, 20);
		EXPECT_TRUE(probe->Seen.empty()) << "removed by the update after their step";
	}

	TEST_F(InParticleSystem, StopAffectorEndsEmissionAndBornParticlesLiveOn)
	{
		scene::IParticleEmitter* e = emit(50);
		attached(ps, new scene::CParticleEmissionAffector(500, e));
		probeLast();
		// The affector's clock starts with the first frame at 1000, so at 1490 there are still 10
		// ms to go and the rate must be untouched.
		run(1000, 1490, 10);
		EXPECT_EQ(50u, e->getMaxParticlesPerSecond());
		run(1500, 1560, 10);
		EXPECT_EQ(0u, e->getMaxParticlesPerSecond());
		EXPECT_EQ(0u, e->getMinParticlesPerSecond());
		const size_t born = probe->Seen.size();
		// Half a second at 50 per second gives about 25 particles; the bound is lower so as not to
		// depend on the exact count.
		EXPECT_GT(born, 15u);
		run(1570, 3000, 10);
		// The particles live 100000 ms, so none expires by 3000. An equal count therefore means
		// that none was born after the stop and none was removed by it.
		EXPECT_EQ(born, probe->Seen.size());
	}
} // namespace
