// Files as bytes for the tests that build and read them: whole-file reads and writes, and
// little-endian fields put into place.
#ifndef QEL_TEST_BYTES_H_INCLUDED
#define QEL_TEST_BYTES_H_INCLUDED

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace qeltest
{
	using Bytes = std::vector<std::uint8_t>;

	inline Bytes readFile(const std::string& path)
	{
		std::ifstream in(path, std::ios::binary);
		return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
	}

	inline void writeFile(const std::string& path, const Bytes& bytes)
	{
		std::ofstream out(path, std::ios::binary);
		out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
	}

	inline void put16(Bytes& b, std::size_t at, std::uint32_t v)
	{
		b[at] = std::uint8_t(v);
		b[at + 1] = std::uint8_t(v >> 8);
	}

	inline void put32(Bytes& b, std::size_t at, std::uint32_t v)
	{
		put16(b, at, v & 0xffff);
		put16(b, at + 2, v >> 16);
	}
} // namespace qeltest

#endif
