// DirectX meshes (.x): text files only. The engine's text reader sizes its arrays from the
// counts it reads and reads a number up to the first character that is not one, past its buffer
// when the file ends in a digit; its binary and compressed readers are not checked.
#include "files/checks/qelcheckbytes.h"

namespace qel
{
	namespace checks
	{
		namespace
		{
			bool numberChar(std::uint8_t c)
			{
				return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' ||
				       c == 'E';
			}

			//! Braces nest at most maxDepth deep and close, and no whole number is larger than
			//! the file could hold elements for.
			const char* textRefusal(const Bytes& b)
			{
				constexpr int maxDepth = 256;
				int depth = 0;
				for (std::size_t p = 16; p < b.size; ++p)
				{
					const std::uint8_t c = b.data[p];
					if (c == '{' && ++depth > maxDepth)
						return "templates nested too deep";
					if (c == '}' && --depth < 0)
						return "a brace closes what was not opened";
					if (c < '0' || c > '9' || numberChar(b.data[p - 1]))
						continue;
					std::uint64_t value = 0;
					for (std::size_t q = p; q < b.size && b.data[q] >= '0' && b.data[q] <= '9'; ++q)
						if ((value = value * 10 + (b.data[q] - '0')) > b.size)
							return "a count larger than the file could hold";
				}
				return depth ? "templates not closed" : nullptr;
			}
		} // namespace

		const char* checkX(const Bytes& b)
		{
			if (!b.has(0, 16) || !b.tag(0, "xof "))
				return "not an X file";
			if (!b.tag(8, "txt "))
				return "binary and compressed X files are not checked, so not loaded";
			if (b.size > (std::size_t(64) << 20))
				return "X file larger than 64 MB";
			if (numberChar(b.data[b.size - 1]))
				return "ends inside a number";
			return textRefusal(b);
		}
	} // namespace checks
} // namespace qel
