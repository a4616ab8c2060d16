// Half-Life models: a small model that uses every table the engine follows (a bone with a
// controller, a hit box, an attachment, an animated sequence, a texture, a mesh with one strip)
// passes, loads and draws; each table below holds one field set to what the engine would index
// out of its arrays or the file with, and the check refuses it.
#include "files/qelfilecheck.h"
#include "qelbytes.h"
#include "qeltest.h"

#include <cstring>
#include <string>
#include <vector>

namespace
{
	using qeltest::Bytes;
	using qeltest::put16;
	using qeltest::put32;

	// Where each part of the model below starts.
	enum : std::uint32_t
	{
		Bone = 244,
		Controller = 356,
		HitBox = 380,
		Attachment = 412,
		Sequence = 500,
		Group = 676,
		Animation = 780,
		Values = 792,
		Texture = 804,
		Pixels = 884,
		Skins = 1656,
		Body = 1660,
		Model = 1736,
		Mesh = 1848,
		VertexBones = 1868,
		NormalBones = 1872,
		Vertices = 1876,
		Normals = 1912,
		Strips = 1948,
		End = 1976
	};

	void putFloat(Bytes& b, std::size_t at, float v)
	{
		std::uint32_t u;
		std::memcpy(&u, &v, 4);
		put32(b, at, u);
	}

	Bytes model()
	{
		Bytes b(End, 0);
		std::memcpy(b.data(), "IDST", 4);
		put32(b, 4, 10);
		const std::uint32_t header[][2] = {
		    {140, 1},      {144, Bone},    {148, 1},        {152, Controller}, {156, 1},
		    {160, HitBox}, {164, 1},       {168, Sequence}, {172, 1},          {176, Group},
		    {180, 1},      {184, Texture}, {188, Pixels},   {192, 1},          {196, 1},
		    {200, Skins},  {204, 1},       {208, Body},     {212, 1},          {216, Attachment}};
		for (const auto& field : header)
			put32(b, field[0], field[1]);
		put32(b, Bone + 32, 0xffffffff); // no parent
		for (int c = 0; c < 6; ++c)      // the x rotation follows controller 0
			put32(b, Bone + 40 + 4 * c, c == 3 ? 0 : 0xffffffff);
		for (int c = 0; c < 6; ++c)
			putFloat(b, Bone + 88 + 4 * c, 1.f);
		put32(b, Controller + 4, 8); // rotation about x
		putFloat(b, Controller + 8, -30.f);
		putFloat(b, Controller + 12, 30.f);
		put32(b, Sequence + 56, 2);  // frames
		put32(b, Sequence + 120, 1); // blends
		put32(b, Sequence + 124, Animation);
		put16(b, Animation + 6, Values - Animation); // the x rotation's values
		b[Values] = 2;                               // two values over two frames
		b[Values + 1] = 2;
		put16(b, Values + 2, 100);
		put16(b, Values + 4, 200);
		put32(b, Texture + 68, 2);
		put32(b, Texture + 72, 2);
		put32(b, Texture + 76, Pixels);
		for (std::size_t i = Pixels + 4; i < Skins; ++i)
			b[i] = std::uint8_t(i * 7); // the palette
		put32(b, Body + 64, 1);
		put32(b, Body + 68, 1);
		put32(b, Body + 72, Model);
		const std::uint32_t fields[][2] = {{72, 1},           {76, Mesh},     {80, 3},
		                                   {84, VertexBones}, {88, Vertices}, {92, 3},
		                                   {96, NormalBones}, {100, Normals}};
		for (const auto& field : fields)
			put32(b, Model + field[0], field[1]);
		put32(b, Mesh, 1);
		put32(b, Mesh + 4, Strips);
		put32(b, Mesh + 12, 3);
		put32(b, Mesh + 16, Normals);
		for (int v = 0; v < 3; ++v)
		{
			putFloat(b, Vertices + 12 * v + 4 * v, 10.f);
			putFloat(b, Normals + 12 * v + 8, 1.f);
			const std::size_t corner = Strips + 2 + 8 * v;
			put16(b, corner, v);
			put16(b, corner + 2, v);
			put16(b, corner + 4, v & 1);
			put16(b, corner + 6, v >> 1);
		}
		put16(b, Strips, 3);
		return b;
	}

	//! The model with more textures, all on the one picture: each texture passes alone, the
	//! engine's atlas of them all would not.
	Bytes manyTextures(std::uint32_t count, std::uint32_t width, std::uint32_t height)
	{
		Bytes b = model();
		const std::uint32_t table = std::uint32_t(b.size()), pixels = table + 80 * count;
		b.resize(pixels + width * height + 768, 1);
		for (std::uint32_t i = 0; i < count; ++i)
		{
			std::memset(&b[table + 80 * i], 0, 80);
			put32(b, table + 80 * i + 68, width);
			put32(b, table + 80 * i + 72, height);
			put32(b, table + 80 * i + 76, pixels);
		}
		put32(b, 180, count);
		put32(b, 184, table);
		return b;
	}

	//! The model with count sequences of frames each, all on the one animation.
	Bytes manySequences(std::uint32_t count, std::uint32_t frames)
	{
		Bytes b = model();
		const std::uint32_t table = std::uint32_t(b.size());
		b.resize(table + 176 * count, 0);
		for (std::uint32_t i = 0; i < count; ++i)
		{
			std::memcpy(&b[table + 176 * i], &b[Sequence], 176);
			put32(b, table + 176 * i + 56, frames);
		}
		put16(b, Animation + 6, 0); // the bone keeps its rest values
		put32(b, 164, count);
		put32(b, 168, table);
		return b;
	}

	const char* check(const Bytes& b)
	{
		return qel::checkFileBytes(qel::FileKind::HalfLifeMdl, b.data(), b.size());
	}

	class HalfLife : public qeltest::NullDeviceTest
	{
	};

	TEST_F(HalfLife, AModelUsingEveryTablePassesLoadsAndDraws)
	{
		const Bytes b = model();
		ASSERT_EQ(nullptr, check(b));
		EXPECT_EQ(nullptr, check(manyTextures(4, 16, 16)));
		EXPECT_EQ(nullptr, check(manySequences(8, 30)));
		const std::string path = qeltest::scratchPath("small.mdl");
		qeltest::writeFile(path, b);
		const QEL_HANDLE mesh = QelGetMesh(path.c_str());
		ASSERT_NE(0u, mesh);
		EXPECT_EQ(3, QelGetMeshIndexCount(mesh, 0));
		EXPECT_EQ(3, QelGetMeshVertexCount(mesh, 0));
		ASSERT_NE(0u, QelAddMeshToScene(mesh));
		QelDrawScene();
	}

	TEST_F(HalfLife, FieldsTheEngineWouldIndexOutOfBoundsWithAreRefused)
	{
		const struct
		{
			const char* what;
			std::uint32_t at, value, also = 0, alsoValue = 0; //!< a second field where needed
		} cases[] = {
		    // The fuzzer's finding: motion along x clears bone 24880's position in the engine's
		    // array of 128.
		    {"motion bone", Sequence + 72, 24880, Sequence + 68, 1},
		    {"no sequences", 164, 0},
		    {"five controllers", 148, 5},
		    {"controller index 5", Controller + 20, 5},
		    {"bone names controller 1 of 1", Bone + 40 + 12, 1},
		    {"hit box bone", HitBox, 1},
		    {"attachment bone", Attachment + 36, 1},
		    {"no skin family", 196, 0},
		    {"skin names texture 1 of 1", Skins, 1},
		    {"mesh names skin 1 of 1", Mesh + 8, 1},
		    {"vertex names bone 1 of 1", VertexBones, 1},
		    {"strip of one corner", Strips, 1, Strips + 10, 0},
		    {"strip names vertex 3 of 3", Strips + 2, 3},
		    {"strip runs past the end", Strips, 1000},
		    {"run shorter than its frames", Values + 1, 1},
		    {"run past the end", Animation + 6, End - 2 - Animation},
		    {"sequence of no frames", Sequence + 56, 0},
		    {"sequence in another group", Sequence + 156, 1},
		    {"animation past the end", Sequence + 124, End},
		    {"texture past the end", Texture + 76, End},
		    {"texture of no width", Texture + 68, 0},
		    {"model's vertices past the end", Model + 88, End - 8},
		    {"129 bones", 140, 129},
		};
		for (const auto& c : cases)
		{
			Bytes b = model();
			put32(b, c.at, c.value);
			if (c.also)
				put32(b, c.also, c.alsoValue);
			EXPECT_NE(nullptr, check(b)) << c.what;
		}
		// Sizes only the sum of many parts reaches.
		EXPECT_NE(nullptr, check(manyTextures(100, 1, 8000))) << "atlas";
		EXPECT_NE(nullptr, check(manySequences(130, 65536))) << "frames";
		// Every truncation.
		const Bytes b = model();
		for (std::size_t length = 0; length < b.size(); length += 7)
			EXPECT_NE(nullptr, check(Bytes(b.begin(), b.begin() + std::ptrdiff_t(length))))
			    << length;
	}
} // namespace
