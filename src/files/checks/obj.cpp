// Wavefront OBJ: the engine's line reader replayed, with every face corner resolved against the
// vertex lists read so far and every material library name shown to the caller.
#include "files/checks/qelcheckbytes.h"

#include <cctype>
#include <string>

namespace qel
{
	namespace checks
	{
		namespace
		{
			bool cornerFits(const std::uint8_t* p, const std::uint8_t* end,
			                const std::uint64_t size[3])
			{
				int part = 0;
				std::string word;
				for (;; ++p)
				{
					const std::uint8_t c = p < end ? *p : 0;
					if (std::isdigit(c) || c == '-')
					{
						word += char(c);
						if (word.size() > 15)
							return false;
						continue;
					}
					if (c != '/' && c != ' ' && c != 0)
						continue;
					// A number: optional sign, then digits up to the first other character.
					std::size_t i = 0;
					const bool negative = !word.empty() && word[0] == '-';
					if (negative)
						++i;
					std::int64_t value = 0;
					std::size_t digits = 0;
					for (; i < word.size() && std::isdigit(static_cast<unsigned char>(word[i]));
					     ++i)
					{
						value = value * 10 + (word[i] - '0');
						if (++digits > 9)
							return false;
					}
					if (negative)
						value = -value;
					const std::int64_t index =
					    value < 0 ? value + std::int64_t(size[part]) : value - 1;
					const bool optional = part > 0 && index == -1;
					if (!optional && (index < 0 || std::uint64_t(index) >= size[part]))
						return false;
					word.clear();
					if (c != '/')
						return true;
					if (++part > 2)
						part = 0;
				}
			}

			//! Replays the OBJ reader's walk over its lines: a line starts where the last one's
			//! reading stopped (not skipping blanks before the first), each kind of line consumes
			//! its own number of words, which may run past a carriage return, and the rest up to
			//! the next line break is skipped. visit sees every material library name and may stop
			//! the walk with a reason.

			//! The walk over a file's lines: a line starts where the last one's reading stopped
			//! (not skipping blanks before the first), each kind of line consumes its own number
			//! of words, which may run past a carriage return, and the rest up to the next line
			//! break is skipped.
			struct ObjWalk
			{
				const std::uint8_t* const end;
				const char* (*visit)(const char*, std::size_t, void*);
				void* context;
				std::uint64_t size[3] = {0, 0, 0}; //!< positions, texture coordinates, normals

				const std::uint8_t* nextWord(const std::uint8_t* q) const
				{
					while (q < end && !space(*q))
						++q;
					while (q < end && space(*q) && *q != '\n')
						++q;
					return q;
				}
				//! Skips the word at q and the blanks after it, within the line.
				static const std::uint8_t* pastWord(const std::uint8_t* q,
				                                    const std::uint8_t* lineEnd)
				{
					while (q < lineEnd && !space(*q))
						++q;
					while (q < lineEnd && space(*q))
						++q;
					return q;
				}
				//! A material library, group, smoothing or material line: one word, whose
				//! successor for "mtllib" names a file the reader opens.
				const char* named(const std::uint8_t* p, const std::uint8_t*& q) const
				{
					q = nextWord(p);
					if (*p != 'm' || !visit)
						return nullptr;
					const std::uint8_t* nameEnd = q;
					while (nameEnd < end && !space(*nameEnd) && *nameEnd)
						++nameEnd;
					return visit(reinterpret_cast<const char*>(q), std::size_t(nameEnd - q),
					             context);
				}
				void vertex(std::uint8_t second, const std::uint8_t*& q)
				{
					for (int word = 0; word < (second == 't' ? 2 : 3); ++word)
						q = nextWord(q);
					++size[second == ' ' ? 0 : second == 't' ? 1 : 2];
				}
				//! The corners are the words of the line; a word is read up to a zero byte, and
				//! a word starting with one ends the face. The reader fans the corners out from
				//! the first; with none it underflows.
				const char* face(const std::uint8_t* p) const
				{
					const std::uint8_t* lineEnd = p;
					while (lineEnd < end && *lineEnd != '\n' && *lineEnd != '\r')
						++lineEnd;
					bool any = false;
					for (const std::uint8_t* corner = pastWord(p, lineEnd);
					     corner < lineEnd && *corner; corner = pastWord(corner, lineEnd))
					{
						const std::uint8_t* wordEnd = corner;
						while (wordEnd < lineEnd && !space(*wordEnd) && *wordEnd)
							++wordEnd;
						if (!cornerFits(corner, wordEnd, size))
							return "face index outside the vertex lists";
						any = true;
					}
					return any ? nullptr : "face without corners";
				}
				//! One line from p; q is left where the reader's next line starts.
				const char* line(const std::uint8_t* p, const std::uint8_t*& q)
				{
					const std::uint8_t second = p + 1 < end ? p[1] : 0;
					q = p;
					const char* reason = nullptr;
					if (*p == 'm' || *p == 'g' || *p == 's' || *p == 'u')
						reason = named(p, q);
					else if (*p == 'v' && (second == ' ' || second == 'n' || second == 't'))
						vertex(second, q);
					else if (*p == 'f')
						reason = face(p);
					while (q < end && *q != '\n' && *q != '\r')
						++q;
					while (q < end && space(*q))
						++q;
					return reason;
				}
			};
		} // namespace

		const char* walkObj(const Bytes& b,
		                    const char* (*visit)(const char* name, std::size_t length,
		                                         void* context),
		                    void* context)
		{
			ObjWalk walk{b.data + b.size, visit, context};
			for (const std::uint8_t* p = b.data; p < walk.end;)
				if (const char* reason = walk.line(p, p))
					return reason;
			return nullptr;
		}

		const char* checkObj(const Bytes& b)
		{
			return walkObj(b, nullptr, nullptr);
		}
	} // namespace checks
} // namespace qel
