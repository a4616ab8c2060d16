// Zumlin, our own animated MD2 creature with its PCX skin, and the six faces of a skybox cut
// from one panorama.
// Everything is built from formulas here; the MD2 file is written byte by byte because the
// engine reads that format but has no writer for it.
#include "mediagen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace irr;

namespace
{
	const float Pi = 3.14159265358979f;

	struct Vec
	{
		float x, y, z;
	};
	Vec operator+(Vec a, Vec b)
	{
		return {a.x + b.x, a.y + b.y, a.z + b.z};
	}
	Vec operator-(Vec a, Vec b)
	{
		return {a.x - b.x, a.y - b.y, a.z - b.z};
	}

	//! Rotations in the model's own frame (x forward, y left, z up, as MD2 files have it).
	Vec rotX(Vec v, float a) // roll: about the forward axis
	{
		const float c = std::cos(a), s = std::sin(a);
		return {v.x, c * v.y - s * v.z, s * v.y + c * v.z};
	}
	Vec rotY(Vec v, float a) // pitch: positive tips the top forward
	{
		const float c = std::cos(a), s = std::sin(a);
		return {c * v.x + s * v.z, v.y, -s * v.x + c * v.z};
	}
	Vec rotZ(Vec v, float a) // yaw
	{
		const float c = std::cos(a), s = std::sin(a);
		return {c * v.x - s * v.y, s * v.x + c * v.y, v.z};
	}
	float deg(float d)
	{
		return d * Pi / 180.f;
	}

	// ------------------------------------------------------------------ skin
	const int SkinSize = 256;

	//! Skin regions: each body part maps its longitude and latitude onto one rectangle.
	struct Region
	{
		int left, top, width, height;
	};
	const Region BodySkin = {0, 0, 128, 128};
	const Region HeadSkin = {128, 0, 128, 128};
	const Region EyeSkin = {0, 128, 64, 64};
	const Region LimbSkin = {64, 128, 64, 64};
	const Region EarSkin = {128, 128, 64, 64};
	const Region NoseSkin = {192, 128, 64, 64};

	bool inside(const Region& r, int x, int y)
	{
		return x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height;
	}

	video::SColor mix(video::SColor a, video::SColor b, float t)
	{
		t = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
		auto lerp = [t](u32 from, u32 to) {
			return (u32)std::lround((int)from + ((int)to - (int)from) * t);
		};
		return video::SColor(255, lerp(a.getRed(), b.getRed()), lerp(a.getGreen(), b.getGreen()),
		                     lerp(a.getBlue(), b.getBlue()));
	}

	//! Colour at longitude u (0.5 is the front) and latitude v (0 top, 1 bottom) of a part.
	video::SColor skinColor(const Region& r, float u, float v)
	{
		const video::SColor green(255, 92, 170, 64), darkGreen(255, 52, 118, 40);
		const video::SColor belly(255, 214, 226, 140);
		const float front = std::fabs(u - 0.5f); // 0 at the front, 0.5 at the back
		if (&r == &BodySkin)
		{
			const float spots = std::sin(u * 2 * Pi * 5) * std::sin(v * Pi * 6);
			video::SColor c = spots > 0.75f ? darkGreen : green;
			if (front < 0.13f && v > 0.25f)
				c = mix(belly, c, (front - 0.09f) / 0.04f);
			return c;
		}
		if (&r == &HeadSkin)
		{
			// A wide smile on the front below the eyes, and darker stripes on the crown.
			const float smile = 0.7f - 6.f * (u - 0.5f) * (u - 0.5f);
			if (front < 0.13f && std::fabs(v - smile) < 0.025f)
				return video::SColor(255, 60, 20, 20);
			if (v < 0.3f && std::sin(u * 2 * Pi * 8) > 0.6f)
				return darkGreen;
			return green;
		}
		if (&r == &EyeSkin)
		{
			const float du = front * 2.f, dv = (v - 0.5f);
			const float d = std::sqrt(du * du + dv * dv);
			if (d < 0.14f)
				return video::SColor(255, 10, 10, 20);
			if (d < 0.24f)
				return video::SColor(255, 150, 90, 30);
			return video::SColor(255, 250, 250, 245);
		}
		if (&r == &LimbSkin)
			return std::sin(v * Pi * 8) > 0.5f ? darkGreen : green;
		if (&r == &EarSkin)
			return mix(video::SColor(255, 150, 70, 190), video::SColor(255, 255, 140, 200),
			           1.f - v * 2.f);
		return video::SColor(255, 240, 140, 40); // nose
	}

	video::IImage* makeSkin(video::IVideoDriver* driver)
	{
		video::IImage* image =
		    driver->createImage(video::ECF_R8G8B8, core::dimension2du(SkinSize, SkinSize));
		const Region* regions[] = {&BodySkin, &HeadSkin, &EyeSkin, &LimbSkin, &EarSkin, &NoseSkin};
		for (int y = 0; y < SkinSize; ++y)
			for (int x = 0; x < SkinSize; ++x)
			{
				video::SColor c(255, 40, 40, 40);
				for (const Region* r : regions)
					if (inside(*r, x, y))
						c = skinColor(*r, (x - r->left + 0.5f) / r->width,
						              (y - r->top + 0.5f) / r->height);
				image->setPixel(x, y, c);
			}
		return image;
	}

	// ------------------------------------------------------------------ geometry
	//! Which limb moves a part.
	enum Limb
	{
		Torso,
		Head,
		LeftArm,
		RightArm,
		LeftLeg,
		RightLeg
	};

	//! An ellipsoid part: centre and radii in the rest pose, tilt (roll) about its centre.
	struct Part
	{
		Vec centre;
		Vec radii;
		float tilt;
		Limb limb;
		const Region* skin;
	};

	const Part Parts[] = {
	    {{0, 0, -4}, {8, 9, 11}, 0, Torso, &BodySkin},
	    {{0, 0, 11}, {9, 10, 8.5f}, 0, Head, &HeadSkin},
	    {{7.2f, 3.6f, 13}, {2.6f, 2.6f, 2.6f}, 0, Head, &EyeSkin},
	    {{7.2f, -3.6f, 13}, {2.6f, 2.6f, 2.6f}, 0, Head, &EyeSkin},
	    {{9, 0, 9.5f}, {2, 1.8f, 1.6f}, 0, Head, &NoseSkin},
	    {{-1, 6.5f, 20}, {1.6f, 1.6f, 5}, deg(-25), Head, &EarSkin},
	    {{-1, -6.5f, 20}, {1.6f, 1.6f, 5}, deg(25), Head, &EarSkin},
	    {{0, 10, -5}, {2.6f, 2.6f, 6}, 0, LeftArm, &LimbSkin},
	    {{0, -10, -5}, {2.6f, 2.6f, 6}, 0, RightArm, &LimbSkin},
	    {{0.5f, 4.5f, -17.5f}, {3.4f, 3, 4.5f}, 0, LeftLeg, &LimbSkin},
	    {{0.5f, -4.5f, -17.5f}, {3.4f, 3, 4.5f}, 0, RightLeg, &LimbSkin},
	};

	const Vec ShoulderL = {0, 9.5f, 0}, ShoulderR = {0, -9.5f, 0};
	const Vec HipL = {0, 4.5f, -13}, HipR = {0, -4.5f, -13};
	const Vec Neck = {0, 0, 4};
	const float Ground = -22.f;

	const int Around = 12; // segments about a part's long axis
	const int Rings = 8;   // from top pole to bottom pole

	//! A pose: joint angles in radians and the whole body's placement.
	struct Pose
	{
		float armPitchL = 0, armPitchR = 0; // positive swings the arm forward
		float armRollL = 0, armRollR = 0;   // positive raises the arm sideways
		float legPitchL = 0, legPitchR = 0;
		float headYaw = 0, headPitch = 0;
		float bodyPitch = 0; // about the feet: positive leans forward
		float bodyRoll = 0;
		float lift = 0;   // up and down
		float squash = 1; // height factor (crouching, the final burst)
		float flip = 0;   // somersault about the body centre
	};

	//! Position of a unit-sphere point of a part in the given pose.
	Vec place(const Part& part, Vec unit, const Pose& pose)
	{
		Vec p = {unit.x * part.radii.x, unit.y * part.radii.y, unit.z * part.radii.z};
		p = rotX(p, part.tilt) + part.centre;
		auto turnAbout = [](Vec q, Vec pivot, float pitch, float roll, bool left) {
			Vec d = q - pivot;
			d = rotX(d, left ? roll : -roll);
			d = rotY(d, -pitch);
			return d + pivot;
		};
		switch (part.limb)
		{
		case LeftArm:
			p = turnAbout(p, ShoulderL, pose.armPitchL, pose.armRollL, true);
			break;
		case RightArm:
			p = turnAbout(p, ShoulderR, pose.armPitchR, pose.armRollR, false);
			break;
		case LeftLeg:
			p = turnAbout(p, HipL, pose.legPitchL, 0, true);
			break;
		case RightLeg:
			p = turnAbout(p, HipR, pose.legPitchR, 0, false);
			break;
		case Head:
			p = rotZ(rotY(p - Neck, pose.headPitch), pose.headYaw) + Neck;
			break;
		case Torso:
			break;
		}
		const Vec centre = {0, 0, -4};
		p = rotY(p - centre, pose.flip) + centre;
		p.z = Ground + (p.z - Ground) * pose.squash;
		const Vec feet = {0, 0, Ground};
		p = rotX(rotY(p - feet, pose.bodyPitch), pose.bodyRoll) + feet;
		p.z += pose.lift;
		return p;
	}

	//! The standard sequences, in the order and frame ranges every MD2 player knows.
	struct Sequence
	{
		const char* name;
		int frames;
	};
	const Sequence Sequences[] = {
	    {"stand", 40},  {"run", 6},    {"attack", 8},  {"pain1", 4},  {"pain2", 4},   {"pain3", 4},
	    {"jump", 6},    {"flip", 12},  {"salute", 11}, {"taunt", 17}, {"wave", 11},   {"point", 12},
	    {"crstnd", 19}, {"crwalk", 6}, {"crattak", 9}, {"crpain", 4}, {"crdeath", 5}, {"death1", 6},
	    {"death2", 6},  {"death3", 8}, {"boom", 1}};

	Pose pose(int sequence, float t) // t runs from 0 to 1 over the sequence
	{
		Pose p;
		const float wave = std::sin(t * 2 * Pi);
		const bool crouched = sequence >= 12 && sequence <= 16;
		if (crouched)
		{
			p.squash = 0.78f;
			p.legPitchL = p.legPitchR = deg(30);
		}
		switch (sequence)
		{
		case 0: // stand: breathing, a little sway of arms and head
		case 12:
			p.squash *= 1.f + 0.025f * wave;
			p.armRollL = p.armRollR = deg(8 + 4 * wave);
			p.headYaw = deg(6) * std::sin(t * 4 * Pi);
			break;
		case 1: // run
		case 13:
			p.legPitchL += deg(35) * wave;
			p.legPitchR -= deg(35) * wave;
			p.armPitchL = -deg(30) * wave;
			p.armPitchR = deg(30) * wave;
			p.bodyPitch = deg(10);
			p.lift = 1.5f * std::fabs(wave);
			break;
		case 2: // attack: a punch forward with the right arm
		case 14:
			p.armPitchR = deg(100) * std::sin(t * Pi);
			p.bodyPitch = deg(12) * std::sin(t * Pi);
			p.armRollL = deg(15);
			break;
		case 3:
		case 4:
		case 5:
		case 15: // pain: recoil, in three directions
			p.bodyPitch = -deg(18) * std::sin(t * Pi);
			p.bodyRoll = (sequence == 4   ? deg(15)
			              : sequence == 5 ? -deg(15)
			                              : 0) *
			             std::sin(t * Pi);
			p.headPitch = -deg(20) * std::sin(t * Pi);
			p.armRollL = p.armRollR = deg(30) * std::sin(t * Pi);
			break;
		case 6: // jump
			p.lift = 12.f * std::sin(t * Pi);
			p.legPitchL = p.legPitchR = deg(40) * std::sin(t * Pi);
			p.armRollL = p.armRollR = deg(60) * std::sin(t * Pi);
			break;
		case 7: // flip: a somersault
			p.lift = 14.f * std::sin(t * Pi);
			p.flip = t * 2 * Pi;
			p.legPitchL = p.legPitchR = deg(60) * std::sin(t * Pi);
			break;
		case 8: // salute: right hand to the forehead
			p.armPitchR = deg(120) * std::sin(t * Pi);
			p.armRollR = deg(40) * std::sin(t * Pi);
			break;
		case 9: // taunt: lean back, arms out
			p.bodyPitch = -deg(10) * std::sin(t * Pi);
			p.armRollL = p.armRollR = deg(80) * std::sin(t * Pi);
			p.headYaw = deg(25) * wave;
			break;
		case 10: // wave: right arm up, waving
			p.armRollR = deg(140) + deg(20) * std::sin(t * 6 * Pi);
			break;
		case 11: // point: right arm straight ahead
			p.armPitchR = deg(90) * std::min(1.f, t * 3.f);
			p.headYaw = -deg(10);
			break;
		case 16: // crouch death: topple sideways
			p.bodyRoll = deg(85) * t;
			break;
		case 17: // death, falling back
		case 19: // the same, slower
			p.bodyPitch = -deg(88) * t;
			p.armRollL = p.armRollR = deg(70) * t;
			break;
		case 18: // death, falling forward
			p.bodyPitch = deg(88) * t;
			p.armPitchL = p.armPitchR = deg(150) * t;
			break;
		case 20: // boom: squashed flat
			p.squash = 0.15f;
			break;
		}
		return p;
	}

	// ------------------------------------------------------------------ MD2 writing
#pragma pack(push, 1)
	struct Md2Header
	{
		char magic[4];
		int32_t version, skinWidth, skinHeight, frameSize, numSkins, numVertices, numTexcoords,
		    numTriangles, numGlCommands, numFrames, offsetSkins, offsetTexcoords, offsetTriangles,
		    offsetFrames, offsetGlCommands, offsetEnd;
	};
	struct Md2Texcoord
	{
		int16_t s, t;
	};
	struct Md2Triangle
	{
		int16_t vertex[3], texcoord[3];
	};
	struct Md2FrameHeader
	{
		float scale[3], translate[3];
		char name[16];
	};
#pragma pack(pop)
	static_assert(sizeof(Md2Header) == 68, "MD2 header is 68 bytes");
	static_assert(sizeof(Md2FrameHeader) == 40, "MD2 frame header is 40 bytes");

	struct Model
	{
		std::vector<Vec> units;  // unit-sphere point of each vertex
		std::vector<int> partOf; // its part
		std::vector<Md2Texcoord> texcoords;
		std::vector<Md2Triangle> triangles;
	};

	Model buildModel()
	{
		Model m;
		const int partCount = sizeof(Parts) / sizeof(Parts[0]);
		for (int p = 0; p < partCount; ++p)
		{
			const Region& r = *Parts[p].skin;
			const int firstVertex = (int)m.units.size();
			const int firstTexcoord = (int)m.texcoords.size();
			// Vertices: top pole, rings, bottom pole. Longitude 0 points backwards so that
			// the front (+x) sits in the middle of the skin region.
			m.units.push_back({0, 0, 1});
			for (int ring = 1; ring < Rings; ++ring)
				for (int a = 0; a < Around; ++a)
				{
					const float lat = Pi * ring / Rings, lon = 2 * Pi * a / Around;
					m.units.push_back({-std::sin(lat) * std::cos(lon),
					                   -std::sin(lat) * std::sin(lon), std::cos(lat)});
				}
			m.units.push_back({0, 0, -1});
			m.partOf.resize(m.units.size(), p);
			// Texcoords: a full grid, so the seam and the poles get their own.
			for (int ring = 0; ring <= Rings; ++ring)
				for (int a = 0; a <= Around; ++a)
					m.texcoords.push_back({(int16_t)(r.left + (r.width - 1) * a / Around),
					                       (int16_t)(r.top + (r.height - 1) * ring / Rings)});
			auto vertex = [&](int ring, int a) {
				if (ring == 0)
					return firstVertex;
				if (ring == Rings)
					return firstVertex + 1 + (Rings - 1) * Around;
				return firstVertex + 1 + (ring - 1) * Around + a % Around;
			};
			auto texcoord = [&](int ring, int a) {
				return firstTexcoord + ring * (Around + 1) + a;
			};
			auto triangle = [&](int r0, int a0, int r1, int a1, int r2, int a2) {
				Md2Triangle t;
				const int rs[3] = {r0, r1, r2}, as[3] = {a0, a1, a2};
				for (int i = 0; i < 3; ++i)
				{
					t.vertex[i] = (int16_t)vertex(rs[i], as[i]);
					t.texcoord[i] = (int16_t)texcoord(rs[i], as[i]);
				}
				m.triangles.push_back(t);
			};
			for (int ring = 0; ring < Rings; ++ring)
				for (int a = 0; a < Around; ++a)
				{
					if (ring != 0)
						triangle(ring, a, ring, a + 1, ring + 1, a);
					if (ring != Rings - 1)
						triangle(ring, a + 1, ring + 1, a + 1, ring + 1, a);
				}
		}
		return m;
	}

	bool writeZumlin(const mediagen::Context& context)
	{
		video::IImage* skin = makeSkin(context.driver);
		const bool skinOk = context.writeImage(skin, "zumlin.pcx");
		skin->drop();

		const Model m = buildModel();
		int frameCount = 0;
		for (const Sequence& s : Sequences)
			frameCount += s.frames;
		const int numVertices = (int)m.units.size();
		const int frameSize = (int)sizeof(Md2FrameHeader) + 4 * numVertices;

		Md2Header h;
		std::memcpy(h.magic, "IDP2", 4);
		h.version = 8;
		h.skinWidth = h.skinHeight = SkinSize;
		h.frameSize = frameSize;
		h.numSkins = 1;
		h.numVertices = numVertices;
		h.numTexcoords = (int)m.texcoords.size();
		h.numTriangles = (int)m.triangles.size();
		h.numGlCommands = 1; // just the terminating zero
		h.numFrames = frameCount;
		h.offsetSkins = sizeof(Md2Header);
		h.offsetTexcoords = h.offsetSkins + 64;
		h.offsetTriangles = h.offsetTexcoords + h.numTexcoords * (int)sizeof(Md2Texcoord);
		h.offsetFrames = h.offsetTriangles + h.numTriangles * (int)sizeof(Md2Triangle);
		h.offsetGlCommands = h.offsetFrames + frameCount * frameSize;
		h.offsetEnd = h.offsetGlCommands + 4;

		std::vector<char> file;
		auto put = [&file](const void* data, size_t size) {
			file.insert(file.end(), (const char*)data, (const char*)data + size);
		};
		put(&h, sizeof h);
		char skinName[64] = "zumlin.pcx";
		put(skinName, sizeof skinName);
		put(m.texcoords.data(), m.texcoords.size() * sizeof(Md2Texcoord));
		put(m.triangles.data(), m.triangles.size() * sizeof(Md2Triangle));

		for (int s = 0, seq = 0; seq < (int)(sizeof(Sequences) / sizeof(Sequences[0])); ++seq)
			for (int f = 0; f < Sequences[seq].frames; ++f, ++s)
			{
				const Pose ps = pose(seq, (float)f / Sequences[seq].frames);
				std::vector<Vec> points(numVertices);
				Vec lo = {1e9f, 1e9f, 1e9f}, hi = {-1e9f, -1e9f, -1e9f};
				for (int v = 0; v < numVertices; ++v)
				{
					points[v] = place(Parts[m.partOf[v]], m.units[v], ps);
					lo = {std::min(lo.x, points[v].x), std::min(lo.y, points[v].y),
					      std::min(lo.z, points[v].z)};
					hi = {std::max(hi.x, points[v].x), std::max(hi.y, points[v].y),
					      std::max(hi.z, points[v].z)};
				}
				Md2FrameHeader fh = {};
				const float span[3] = {hi.x - lo.x, hi.y - lo.y, hi.z - lo.z};
				const float low[3] = {lo.x, lo.y, lo.z};
				for (int i = 0; i < 3; ++i)
				{
					fh.scale[i] = span[i] > 0 ? span[i] / 255.f : 1.f;
					fh.translate[i] = low[i];
				}
				std::snprintf(fh.name, sizeof fh.name, "%s%02d", Sequences[seq].name, f + 1);
				put(&fh, sizeof fh);
				for (const Vec& p : points)
				{
					const float in[3] = {p.x, p.y, p.z};
					uint8_t packed[4] = {0, 0, 0, 0}; // normal index 0: the model is drawn unlit
					for (int i = 0; i < 3; ++i)
						packed[i] = (uint8_t)std::lround((in[i] - fh.translate[i]) / fh.scale[i]);
					put(packed, 4);
				}
				(void)s;
			}
		const int32_t end = 0;
		put(&end, 4);

		const std::string path = context.dir + "zumlin.md2";
		FILE* out = std::fopen(path.c_str(), "wb");
		bool ok = out && std::fwrite(file.data(), 1, file.size(), out) == file.size();
		if (out)
			ok = std::fclose(out) == 0 && ok;
		if (!ok)
			std::fprintf(stderr, "mediagen: could not write zumlin.md2\n");
		return ok && skinOk;
	}
	QEL_MEDIA_WRITER(writeZumlin);

	// ------------------------------------------------------------------ skybox
	const int FaceSize = 256;

	float hash(int x, int y)
	{
		unsigned n = (unsigned)x * 374761393u + (unsigned)y * 668265263u;
		n = (n ^ (n >> 13)) * 1274126177u;
		return ((n ^ (n >> 16)) & 0xffff) / 65535.f;
	}

	const video::SColor Zenith(255, 40, 90, 190), Horizon(255, 150, 190, 235);
	const video::SColor Grass(255, 70, 120, 50), Earth(255, 110, 85, 55);

	float hash3(int x, int y, int z)
	{
		// Unsigned: the products wrap, which signed arithmetic may not.
		return hash(static_cast<int>(unsigned(x) * 73856093u ^ unsigned(z) * 83492791u), y);
	}

	//! Smooth value noise in space, so that a pattern on the sphere of views has no seams.
	float noise3(const core::vector3df& p, float cell)
	{
		const float g[3] = {p.X / cell, p.Y / cell, p.Z / cell};
		int i[3];
		float f[3];
		for (int k = 0; k < 3; ++k)
		{
			i[k] = (int)std::floor(g[k]);
			const float t = g[k] - i[k];
			f[k] = t * t * (3 - 2 * t);
		}
		float sum = 0;
		for (int corner = 0; corner < 8; ++corner)
		{
			float w = 1;
			for (int k = 0; k < 3; ++k)
				w *= (corner >> k & 1) ? f[k] : 1 - f[k];
			sum +=
			    w * hash3(i[0] + (corner & 1), i[1] + (corner >> 1 & 1), i[2] + (corner >> 2 & 1));
		}
		return sum;
	}

	//! One continuous panorama: the colour seen in a unit direction. Hills run all the way
	//! round (their outline repeats after a full turn), sky and clouds above, meadow below.
	video::SColor panorama(const core::vector3df& d)
	{
		const float azimuth = std::atan2(d.X, d.Z);
		const float elevation = std::asin(d.Y < -1.f ? -1.f : (d.Y > 1.f ? 1.f : d.Y));
		const float hill = 0.05f + 0.06f * std::sin(3 * azimuth + 1.f) +
		                   0.035f * std::sin(7 * azimuth + 2.f) + 0.015f * std::sin(13 * azimuth);
		const core::vector3df p = d * 400.f;
		if (elevation < hill)
		{
			const float shade =
			    0.8f + 0.2f * noise3(p, 4) - 0.4f * (hill - elevation) / core::HALF_PI;
			return mix(Earth, Grass, shade);
		}
		const float up = (elevation - hill) / (core::HALF_PI - hill);
		const video::SColor sky = mix(Horizon, Zenith, std::pow(up, 0.6f));
		float cloud = 0.5f * noise3(p, 64) + 0.3f * noise3(p, 24) + 0.2f * noise3(p, 9);
		cloud = cloud < 0.55f ? 0.f : (cloud - 0.55f) / 0.45f;
		return mix(sky, video::SColor(255, 250, 250, 250), cloud * (up < 0.15f ? up / 0.15f : 1));
	}

	//! The point of the unit cube that texture coordinates (u, v) of a face show, as the
	//! engine's skybox lays its six quads out (front at z = -1, "left" at x = +1, ...).
	core::vector3df cubePoint(int material, float u, float v)
	{
		switch (material)
		{
		case 0: // front
			return {1 - 2 * u, 1 - 2 * v, -1};
		case 1: // left
			return {1, 1 - 2 * v, 1 - 2 * u};
		case 2: // back
			return {-1 + 2 * u, 1 - 2 * v, 1};
		case 3: // right
			return {-1, 1 - 2 * v, -1 + 2 * u};
		case 4: // top
			return {-1 + 2 * v, 1, 1 - 2 * u};
		default: // bottom
			return {1 - 2 * v, -1, 1 - 2 * u};
		}
	}

	bool writeSkybox(const mediagen::Context& context)
	{
		// The file names as the skybox demo binds them: "rt" to the engine's left quad, "lf" to
		// its right one.
		const struct
		{
			const char* name;
			int material;
		} faces[] = {{"ft", 0}, {"rt", 1}, {"bk", 2}, {"lf", 3}, {"up", 4}, {"dn", 5}};
		bool ok = true;
		for (const auto& face : faces)
		{
			video::IImage* image = context.driver->createImage(
			    video::ECF_R8G8B8, core::dimension2du(FaceSize, FaceSize));
			for (int y = 0; y < FaceSize; ++y)
				for (int x = 0; x < FaceSize; ++x)
				{
					// Pixel centres from edge to edge: the outermost rows of two faces that
					// meet sample the same line of views.
					const float u = (float)x / (FaceSize - 1), v = (float)y / (FaceSize - 1);
					image->setPixel(x, y, panorama(cubePoint(face.material, u, v).normalize()));
				}
			ok = context.writeImage(image, std::string("irrlicht2_") + face.name + ".jpg") && ok;
			image->drop();
		}
		return ok;
	}
	QEL_MEDIA_WRITER(writeSkybox);
} // namespace
