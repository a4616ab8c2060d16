// Fingerprints of drawn geometry, so that a test can pin what a node hands the driver frame by
// frame and any rework of how it gets there must reproduce it exactly.
#ifndef QEL_TEST_MESH_HASH_H_INCLUDED
#define QEL_TEST_MESH_HASH_H_INCLUDED

#include <irrlicht.h>

#include <cstdint>
#include <cstring>

namespace qeltest
{
	//! FNV-1a over 32-bit words.
	class Fingerprint
	{
	public:
		void add(uint32_t word)
		{
			for (int i = 0; i < 4; ++i)
			{
				Value ^= (word >> (8 * i)) & 0xFF;
				Value *= 1099511628211ull;
			}
		}
		void add(float f)
		{
			uint32_t word;
			std::memcpy(&word, &f, 4);
			add(word);
		}
		uint64_t value() const { return Value; }

	private:
		uint64_t Value = 14695981039346656037ull;
	};

	//! The first count indices of a buffer, whatever their width, with the count.
	inline uint64_t indexFingerprint(const irr::scene::IMeshBuffer* mb, uint32_t count)
	{
		Fingerprint f;
		f.add(count);
		const void* indices = mb->getIndices();
		for (uint32_t i = 0; i < count; ++i)
			f.add(mb->getIndexType() == irr::video::EIT_32BIT
			          ? static_cast<const uint32_t*>(indices)[i]
			          : static_cast<uint32_t>(static_cast<const uint16_t*>(indices)[i]));
		return f.value();
	}

	//! Every vertex of a buffer of two-layer vertices: position, normal, colour, both layers.
	inline uint64_t vertexFingerprint(const irr::scene::IMeshBuffer* mb)
	{
		Fingerprint f;
		f.add(mb->getVertexCount());
		const irr::video::S3DVertex2TCoords* v =
		    static_cast<const irr::video::S3DVertex2TCoords*>(mb->getVertices());
		for (uint32_t i = 0; i < mb->getVertexCount(); ++i)
		{
			f.add(v[i].Pos.X), f.add(v[i].Pos.Y), f.add(v[i].Pos.Z);
			f.add(v[i].Normal.X), f.add(v[i].Normal.Y), f.add(v[i].Normal.Z);
			f.add(v[i].Color.color);
			f.add(v[i].TCoords.X), f.add(v[i].TCoords.Y);
			f.add(v[i].TCoords2.X), f.add(v[i].TCoords2.Y);
		}
		return f.value();
	}
} // namespace qeltest

#endif
