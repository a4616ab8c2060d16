// The engine's scene files (.irr): XML read by the engine's own reader, which scans for its
// delimiters without looking for the end of the text and allocates from what it finds, so the
// markup is walked as that reader walks it and bounded before the reader sees it.
#include "files/checks/qelcheckbytes.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace qel
{
	namespace checks
	{
		namespace
		{
			// What a scene may hold. The engine's reader copies the whole text into 32-bit
			// characters, then every name, attribute and text into strings of its own.
			constexpr std::size_t maxSceneBytes = std::size_t(16) << 20;
			constexpr std::size_t maxElements = 1000000;
			constexpr std::size_t maxAttributesPerElement = 1024;
			constexpr std::size_t maxAttributeLength = std::size_t(1) << 20;
			constexpr std::size_t maxDepth = 256;

			//! The scene text as 8-bit characters: the engine writes scenes as UTF-16 or
			//! UTF-32 with a byte order mark; characters beyond ASCII only matter as "not
			//! markup". A last unit the file cuts short is read as the engine reads it: its
			//! bytes, then the zeros the reader appends.
			std::string sceneText(const Bytes& b)
			{
				std::size_t unit = 1, at = 0;
				bool big = false;
				if (b.size >= 4 && b.u32(0) == 0x0000feff)
					unit = 4, at = 4;
				else if (b.size >= 4 && b.be32(0) == 0x0000feff)
					unit = 4, big = true, at = 4;
				else if (b.size >= 2 && b.u16(0) == 0xfeff)
					unit = 2, at = 2;
				else if (b.size >= 2 && b.be16(0) == 0xfeff)
					unit = 2, big = true, at = 2;
				std::string text;
				text.reserve((b.size - at) / unit + 1);
				for (; at < b.size; at += unit)
				{
					std::uint32_t c = 0;
					for (std::size_t i = 0; i < unit; ++i)
					{
						const std::size_t byte = at + (big ? unit - 1 - i : i);
						c |= std::uint32_t(byte < b.size ? b.data[byte] : 0) << (8 * i);
					}
					if (c == 0)
						break; // the reader's text ends at its first zero
					text += c < 128 ? char(c) : 'x';
				}
				return text;
			}

			struct Markup
			{
				Markup(const std::string& markup, const char* rootName)
				    : text(markup), n(markup.size()), rootName(rootName)
				{
				}

				const std::string& text;
				std::size_t n;
				std::size_t p = 0;
				struct Name
				{
					std::size_t at, length;
				} open[maxDepth];
				const char* rootName;
				std::size_t depth = 0, elements = 0;
				bool root = false;

				bool isSpace(std::size_t i) const
				{
					return i < n && space(static_cast<std::uint8_t>(text[i]));
				}
				bool nameChar(std::size_t i) const
				{
					if (i >= n || isSpace(i))
						return false;
					const char c = text[i];
					return c != '=' && c != '>' && c != '<' && c != '/' && c != '"' && c != '\'';
				}
				void skipSpace()
				{
					while (isSpace(p))
						++p;
				}

				//! Character data, a comment (ended where its angle brackets balance), or a
				//! declaration; p is just past the '<'.
				const char* special()
				{
					if (text[p] == '?')
					{
						const std::size_t close = text.find('>', p);
						if (close == std::string::npos)
							return "declaration not closed";
						p = close + 1;
						return nullptr;
					}
					if (text.compare(p, 8, "![CDATA[") == 0)
					{
						const std::size_t close = text.find("]]>", p + 8);
						if (close == std::string::npos)
							return "character data not closed";
						if (close - p > maxAttributeLength)
							return "character data longer than 1 MB";
						p = close + 3;
						return nullptr;
					}
					// The reader takes the comment's text as what lies between "<!--" and "-->"
					// by position alone: a shorter one gives it a negative length.
					const std::size_t start = ++p;
					int count = 1;
					for (; count && p < n; ++p)
						count += text[p] == '<' ? 1 : text[p] == '>' ? -1 : 0;
					if (count)
						return "comment not closed";
					return p - start < 5 ? "comment shorter than \"<!---->\"" : nullptr;
				}

				//! One name="value" pair.
				const char* attribute()
				{
					while (nameChar(p))
						++p;
					skipSpace();
					if (p >= n || text[p] != '=')
						return "attribute without a value";
					++p;
					skipSpace();
					if (p >= n || (text[p] != '"' && text[p] != '\''))
						return "attribute value not quoted";
					const std::size_t close = text.find(text[p], p + 1);
					if (close == std::string::npos)
						return "attribute value not closed";
					if (close - p > maxAttributeLength)
						return "attribute value longer than 1 MB";
					p = close + 1;
					return nullptr;
				}

				//! The attributes up to the tag's end; empty is set for "/>".
				const char* attributes(bool closing, bool& empty)
				{
					for (std::size_t count = 0;; ++count)
					{
						skipSpace();
						if (p >= n)
							return "tag not closed";
						if (text[p] == '>')
							return nullptr;
						if (text[p] == '/' && !closing && p + 1 < n && text[p + 1] == '>')
						{
							empty = true;
							++p;
							return nullptr;
						}
						if (closing || !nameChar(p))
							return "malformed tag";
						if (count == maxAttributesPerElement)
							return "more than 1024 attributes in one element";
						if (const char* reason = attribute())
							return reason;
					}
				}

				const char* closeElement(const Name& name)
				{
					const Name& last = open[depth - 1];
					if (!depth || last.length != name.length ||
					    text.compare(last.at, last.length, text, name.at, name.length) != 0)
						return "closing tag does not match";
					--depth;
					return nullptr;
				}

				const char* openElement(const Name& name, bool empty)
				{
					if (++elements > maxElements)
						return "more than a million elements";
					if (!depth)
					{
						if (root)
							return "content after the scene";
						if (text.compare(name.at, name.length, rootName) != 0)
							return "not a file of this kind: another root element";
						root = true;
					}
					if (empty)
						return nullptr;
					if (depth == maxDepth)
						return "elements nested too deep";
					open[depth++] = name;
					return nullptr;
				}

				//! An element's opening or closing tag; p is just past the '<'.
				const char* tag()
				{
					const bool closing = text[p] == '/';
					if (closing)
						++p;
					Name name{p, 0};
					while (nameChar(p))
						++p;
					name.length = p - name.at;
					if (!name.length)
						return "tag without a name";
					bool empty = false;
					if (const char* reason = attributes(closing, empty))
						return reason;
					++p;
					if (closing)
						return depth ? closeElement(name) : "closing tag does not match";
					return openElement(name, empty);
				}

				const char* walk()
				{
					while ((p = text.find('<', p)) != std::string::npos)
					{
						if (++p >= n)
							return "tag not closed";
						const bool markup = text[p] == '!' || text[p] == '?';
						if (const char* reason = markup ? special() : tag())
							return reason;
					}
					if (!root)
						return "no root element";
					return depth ? "elements not closed" : nullptr;
				}
			};
		} // namespace

		namespace
		{
			//! The markup of the engine's XML reader, bounded, with the root element named.
			const char* markupRefusal(const Bytes& b, const char* rootName)
			{
				if (b.size > maxSceneBytes)
					return "markup file larger than 16 MB";
				const std::string text = sceneText(b);
				Markup markup(text, rootName);
				return markup.walk();
			}
		} // namespace

		const char* checkIrrScene(const Bytes& b)
		{
			return markupRefusal(b, "irr_scene");
		}

		namespace
		{
			std::string attribute(const std::string& text, std::size_t begin, std::size_t end,
			                      const std::string& name);

			//! An attribute's value as the engine's reader takes it as a whole number: a sign,
			//! digits up to the first other character, saturated to 32 bits; 0 when absent.
			std::int64_t integer(const std::string& value)
			{
				std::size_t i = value.size() && (value[0] == '-' || value[0] == '+') ? 1 : 0;
				std::int64_t n = 0;
				for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i)
					n = std::min<std::int64_t>(n * 10 + (value[i] - '0'), INT32_MAX + 1LL);
				return value.size() && value[0] == '-' ? -n : std::min<std::int64_t>(n, INT32_MAX);
			}

			// A font's textures: the engine fills its list up to each one's index.
			constexpr std::int64_t maxFontTextures = 256;

			//! The engine's font reader makes room up to each Texture's index, and draws each
			//! character from the texture its i names without asking whether it is there.
			const char* fontTexturesRefusal(const std::string& text)
			{
				std::int64_t textures = 0;
				for (int pass = 0; pass < 2; ++pass)
					for (std::size_t p = text.find('<'); p != std::string::npos;
					     p = text.find('<', p + 1))
					{
						const std::size_t end = text.find('>', p);
						const std::string name =
						    text.substr(p + 1, text.find_first_of(" \t\r\n/>", p + 1) - p - 1);
						if (pass == 0 && name == "Texture")
						{
							const std::int64_t index = integer(attribute(text, p, end, "index"));
							if (index < 0 || index >= maxFontTextures)
								return "a font texture's index is outside 0 to 255";
							textures = std::max(textures, index + 1);
						}
						else if (pass == 1 && name == "c")
						{
							const std::int64_t texture = integer(attribute(text, p, end, "i"));
							if (texture < 0 || texture >= textures)
								return "a character names a font texture that is not there";
						}
					}
				return nullptr;
			}
		} // namespace

		const char* checkFontImage(const Bytes& b)
		{
			// The reader ends its text at the first zero, which real images hold early.
			return sceneText(b).find('<') == std::string::npos
			           ? nullptr
			           : "the engine's font reader would read its first bytes as markup";
		}

		const char* checkXmlFont(const Bytes& b)
		{
			if (const char* reason = markupRefusal(b, "font"))
				return reason;
			return fontTexturesRefusal(sceneText(b));
		}

		namespace
		{
			//! The value of an attribute in the tag [begin, end), or "".
			std::string attribute(const std::string& text, std::size_t begin, std::size_t end,
			                      const std::string& name)
			{
				for (std::size_t at = text.find(name + "=", begin); at < end;
				     at = text.find(name + "=", at + 1))
				{
					if (at > 0 && !space(static_cast<std::uint8_t>(text[at - 1])))
						continue;
					const std::size_t open = at + name.size() + 1;
					const std::size_t close = text.find(text[open], open + 1);
					return close < end ? text.substr(open + 1, close - open - 1) : "";
				}
				return "";
			}

			//! The whitespace-separated words of the text after a tag, up to the next tag.
			std::size_t words(const std::string& text, std::size_t from,
			                  std::uint64_t* below = nullptr, std::uint64_t limit = 0)
			{
				const std::size_t end = std::min(text.find('<', from), text.size());
				std::size_t count = 0;
				for (std::size_t p = from; p < end;)
				{
					while (p < end && space(static_cast<std::uint8_t>(text[p])))
						++p;
					if (p >= end)
						break;
					const std::size_t word = p;
					while (p < end && !space(static_cast<std::uint8_t>(text[p])))
						++p;
					++count;
					if (below && std::strtoull(text.c_str() + word, nullptr, 10) >= limit)
						*below = 0;
				}
				return count;
			}

			//! The mesh reader sizes each buffer from its vertexCount and indexCount, makes
			//! it only for the three vertex types it knows, and takes indexes as written.
			const char* irrMeshBuffersRefusal(const std::string& text)
			{
				std::uint64_t vertices = 0;
				bool buffer = false;
				for (std::size_t p = text.find('<'); p != std::string::npos;
				     p = text.find('<', p + 1))
				{
					const std::size_t end = text.find('>', p);
					const std::string name =
					    text.substr(p + 1, text.find_first_of(" \t\r\n/>", p + 1) - p - 1);
					if (name == "buffer")
						buffer = false;
					else if (name == "vertices")
					{
						const std::string type = attribute(text, p, end, "type");
						const int perVertex = type == "standard"   ? 9
						                      : type == "2tcoords" ? 11
						                      : type == "tangents" ? 15
						                                           : 0;
						if (!perVertex)
							return "vertices of a type the mesh reader does not know";
						const std::uint64_t declared = std::strtoull(
						    attribute(text, p, end, "vertexCount").c_str(), nullptr, 10);
						if (declared > text.size())
							return "more vertices declared than the file holds";
						vertices =
						    std::min<std::uint64_t>(declared, words(text, end + 1) / perVertex);
						buffer = true;
					}
					else if (name == "indices")
					{
						if (!buffer)
							return "indices before their buffer's vertices";
						const std::uint64_t declared = std::strtoull(
						    attribute(text, p, end, "indexCount").c_str(), nullptr, 10);
						if (declared > text.size())
							return "more indices declared than the file holds";
						std::uint64_t inside = 1;
						words(text, end + 1, &inside, vertices);
						if (!inside)
							return "an index names a vertex that does not exist";
					}
				}
				return nullptr;
			}
		} // namespace

		const char* checkIrrMesh(const Bytes& b)
		{
			if (const char* reason = markupRefusal(b, "mesh"))
				return reason;
			return irrMeshBuffersRefusal(sceneText(b));
		}
	} // namespace checks
} // namespace qel
