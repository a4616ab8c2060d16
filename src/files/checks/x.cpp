// DirectX meshes (.x): text files only. The engine's text reader sizes its arrays from the
// counts it reads, takes face, normal and material indexes as written, reads vertex data from
// the DeclData and FVFData blocks at offsets the file declares, and reads a number up to the
// first character that is not one, one byte past its buffer when the numbers a count promises
// run out; its binary and compressed readers are not checked. The check follows each object the
// reader parses (meshes and what they hold, materials, frame matrices, animation keys) as that
// reader does, token by token.
#include "files/checks/qelcheckbytes.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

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

			//! Where a word starting at p ends. A comment may start right after a number: the
			//! reader stops the number there and skips the rest of the line; a zero byte ends
			//! its names.
			std::size_t wordEnd(const Bytes& b, std::size_t p)
			{
				for (; p < b.size; ++p)
				{
					const std::uint8_t c = b.data[p];
					if (space(c) || c == ',' || c == ';' || c == '{' || c == '}' || c == '#' ||
					    c == 0 || (c == '/' && p + 1 < b.size && b.data[p + 1] == '/'))
						break;
				}
				return p;
			}

			//! The reader's tokens: braces, and words between white space, commas and
			//! semicolons (a quoted string is one word); comments skipped.
			const char* tokenize(const Bytes& b, std::vector<std::string>& tokens)
			{
				// The reader skips the rest of the header's line.
				std::size_t p = 16;
				while (p < b.size && b.data[p] != '\n' && b.data[p] != '\r')
					++p;
				for (++p; p < b.size;)
				{
					const std::uint8_t c = b.data[p];
					if (space(c) || c == ',' || c == ';' || c == 0)
						++p;
					else if (c == '#' || (c == '/' && p + 1 < b.size && b.data[p + 1] == '/'))
						while (p < b.size && b.data[p] != '\n')
							++p;
					else if (c == '{' || c == '}')
						tokens.emplace_back(1, char(c)), ++p;
					else if (c == '"')
					{
						const void* close = std::memchr(b.data + p + 1, '"', b.size - p - 1);
						if (!close)
							return "a string is not closed";
						const std::size_t end = static_cast<const std::uint8_t*>(close) - b.data;
						// The reader's string ends with its quote and a semicolon right after;
						// the token keeps that semicolon to show it was there.
						const bool ended = end + 1 < b.size && b.data[end + 1] == ';';
						tokens.emplace_back(reinterpret_cast<const char*>(b.data + p),
						                    end + 1 - p + (ended ? 1 : 0));
						p = end + 1;
					}
					else
					{
						const std::size_t start = p;
						p = wordEnd(b, p);
						tokens.emplace_back(reinterpret_cast<const char*>(b.data + start),
						                    p - start);
					}
				}
				return nullptr;
			}

			// The engine keeps a material's number in 16 signed bits while it sorts faces.
			constexpr std::uint64_t maxMaterials = 32767;
			// Declared vertex elements: the engine sums their sizes in 16 bits.
			constexpr std::uint64_t maxVertexElements = 256;

			struct MeshWalk
			{
				const std::vector<std::string>& t;
				std::size_t at = 0;
				std::uint64_t limit; //!< no count may exceed what the file could hold
				//! The materials named at the top level so far, which a material list may
				//! reference by name.
				std::set<std::string> templates = {};

				bool more() const { return at < t.size(); }
				//! The next token as a whole number no larger than the limit.
				bool count(std::uint64_t& value)
				{
					if (!more() || t[at].empty() ||
					    t[at].find_first_not_of("0123456789") != std::string::npos)
						return false;
					value = std::strtoull(t[at++].c_str(), nullptr, 10);
					return value <= limit;
				}
				//! One number the way the reader reads it, and nothing after it: a word
				//! holding more ("1.0.5", "0x") is read by it as several.
				static bool number(const std::string& word)
				{
					std::size_t i = word[0] == '-' || word[0] == '+' ? 1 : 0, digits = 0;
					for (; i < word.size() && word[i] >= '0' && word[i] <= '9'; ++i)
						++digits;
					if (i < word.size() && word[i] == '.')
						for (++i; i < word.size() && word[i] >= '0' && word[i] <= '9'; ++i)
							++digits;
					if (digits && i < word.size() && (word[i] == 'e' || word[i] == 'E'))
					{
						i += i + 1 < word.size() && (word[i + 1] == '-' || word[i + 1] == '+') ? 2
						                                                                       : 1;
						const std::size_t start = i;
						for (; i < word.size() && word[i] >= '0' && word[i] <= '9'; ++i)
						{
						}
						if (i == start)
							return false;
					}
					return digits && i == word.size();
				}
				bool numbers(std::uint64_t n)
				{
					for (std::uint64_t i = 0; i < n; ++i, ++at)
						if (!more() || t[at].empty() || !number(t[at]))
							return false;
					return true;
				}
				//! An object's name (if any) and its opening brace.
				bool open()
				{
					if (more() && t[at] != "{")
						++at;
					return more() && t[at++] == "{";
				}
				//! Past the closing brace of the object whose contents begin here.
				bool close()
				{
					for (int depth = 1; more();)
					{
						const std::string& token = t[at++];
						depth += token == "{" ? 1 : token == "}" ? -1 : 0;
						if (!depth)
							return true;
					}
					return false;
				}
				//! Faces: per face a corner count of at least three and indexes below range.
				bool faces(std::uint64_t range, std::vector<std::uint64_t>* corners)
				{
					std::uint64_t n = 0;
					if (!count(n))
						return false;
					for (std::uint64_t f = 0; f < n; ++f)
					{
						std::uint64_t c = 0;
						if (!count(c) || c < 3)
							return false;
						// The normals' faces are read against the mesh's own.
						if (corners && (f >= corners->size() || (*corners)[f] != c))
							return false;
						for (std::uint64_t i = 0; i < c; ++i)
						{
							std::uint64_t index = 0;
							if (!count(index) || index >= range)
								return false;
						}
					}
					return true;
				}
				//! Any whole number (a bit field may exceed the count limit).
				bool word(std::uint64_t& value)
				{
					if (!more() || t[at].empty() || t[at].size() > 19 ||
					    t[at].find_first_not_of("0123456789") != std::string::npos)
						return false;
					value = std::strtoull(t[at++].c_str(), nullptr, 10);
					return true;
				}
				//! An object the reader does not know: it skips any words up to a brace,
				//! then the braces' contents.
				bool unknownObject()
				{
					while (more() && t[at] != "{")
						++at;
					return more() && ++at && close();
				}
				static bool named(const std::string& word, const char* name)
				{
					return word.size() == std::strlen(name) &&
					       std::equal(word.begin(), word.end(), name, [](char a, char b) {
						       return std::tolower(static_cast<unsigned char>(a)) == b;
					       });
				}
				//! A material's colours and power, then the objects it holds, each word after
				//! the numbers taken as an object's name as the reader takes it; p is at the
				//! material's name or brace.
				bool material()
				{
					if (!open() || !numbers(4 + 1 + 3 + 3))
						return false;
					while (more())
					{
						const std::string& name = t[at++];
						if (name == "}")
							return true;
						const bool file =
						    named(name, "texturefilename") || named(name, "normalmapfilename");
						// A file name the reader cannot read fails the mesh half made.
						if (!(file ? open() && string() && end() : unknownObject()))
							return false;
					}
					return false;
				}
				bool materialList()
				{
					std::uint64_t materials = 0, indexes = 0;
					if (!count(materials) || materials > maxMaterials || !count(indexes))
						return false;
					const std::size_t first = at;
					if (!numbers(indexes))
						return false;
					// The materials are those the list holds, and the top-level ones it names
					// in braces; a name with no such material adds none.
					std::uint64_t objects = 0;
					while (more() && t[at] != "}")
					{
						const std::string& name = t[at++];
						if (name == "{")
						{
							if (!more() || !templates.count(t[at++]) || !more() || t[at++] != "}")
								return false;
							++objects;
						}
						else if (!(name == "Material" ? material() : open() && close()))
							return false;
						else
							objects += name == "Material";
					}
					if (objects > maxMaterials)
						return false;
					for (std::size_t i = first; i < first + indexes; ++i)
						if (std::strtoull(t[i].c_str(), nullptr, 10) >= (objects ? objects : 1))
							return false;
					return more() && t[at++] == "}";
				}
				//! Vertex elements at offsets the file declares, read for every vertex from a
				//! block of DWORDs.
				bool declData(std::uint64_t vertices)
				{
					std::uint64_t elements = 0, words = 0, size = 0;
					std::uint64_t need = 0; //!< the bytes one vertex's used elements reach
					if (!count(elements) || elements > maxVertexElements)
						return false;
					static const std::uint8_t sizes[17] = {4, 8, 12, 16, 4, 4, 4, 8, 4,
					                                       4, 8, 4,  8,  4, 4, 4, 8};
					for (std::uint64_t e = 0; e < elements; ++e)
					{
						std::uint64_t type = 0, method = 0, usage = 0, index = 0;
						if (!word(type) || !word(method) || !word(usage) || !word(index))
							return false;
						// What the engine reads: 3 floats of a normal, 2 of each texture set.
						const std::uint64_t reads = (usage == 3 && type == 2)                 ? 12
						                            : (usage == 5 && index <= 1 && type == 1) ? 8
						                                                                      : 0;
						if (reads && size + reads > need)
							need = size + reads;
						size += type <= 16 ? sizes[type] : 0;
					}
					if (!count(words) || !numbers(words))
						return false;
					return !vertices || need == 0 || (vertices - 1) * size + need <= 4 * words;
				}
				//! A second texture set: two floats per vertex, every (format >> 8 & 15) * 8
				//! bytes of a block of DWORDs.
				bool fvfData(std::uint64_t vertices)
				{
					std::uint64_t format = 0, words = 0;
					if (!word(format) || !count(words) || !numbers(words))
						return false;
					if (!(format & 0x102) || !vertices)
						return true;
					return (vertices - 1) * (((format >> 8) & 15) * 8) + 8 <= 4 * words;
				}
				//! A bone's weights: vertex numbers, weights and a matrix. The engine finds
				//! each vertex's place among the faces, which a mesh without faces lacks.
				//! A string as the reader reads one: quoted, a semicolon right after.
				bool string()
				{
					if (!more() || t[at].size() < 3 || t[at][0] != '"' || t[at].back() != ';')
						return false;
					++at;
					return true;
				}
				//! The closing brace, next.
				bool end() { return more() && t[at++] == "}"; }
				bool skinWeights(std::uint64_t faces)
				{
					std::uint64_t weights = 0;
					if (!string())
						return false;
					return count(weights) && (weights == 0 || faces > 0) && numbers(weights) &&
					       numbers(weights) && numbers(16);
				}
				bool vertexColors(std::uint64_t vertices)
				{
					std::uint64_t colors = 0;
					if (!count(colors))
						return false;
					for (std::uint64_t i = 0; i < colors; ++i)
					{
						std::uint64_t index = 0;
						if (!count(index) || index >= vertices || !numbers(4))
							return false;
					}
					return true;
				}
				//! A key list: rotations (4 numbers), scales and positions (3), matrices (16).
				bool animationKey()
				{
					std::uint64_t type = 0, keys = 0;
					if (!open() || !count(type) || type > 4 || !count(keys))
						return false;
					const std::uint64_t values = type == 0 ? 4 : type <= 2 ? 3 : 16;
					for (std::uint64_t k = 0; k < keys; ++k)
					{
						std::uint64_t n = 0;
						if (!numbers(1) || !count(n) || n != values || !numbers(values))
							return false;
					}
					return close();
				}
				//! One object inside a mesh.
				//! One object inside a mesh. The reader knows these by name; any other word
				//! (a brace too: it is taken as a name) starts an object it skips its way.
				bool child(const std::string& name, std::uint64_t vertices,
				           std::vector<std::uint64_t>& corners)
				{
					// Its numbers are read from right after the brace.
					if (name == "DeclData")
						return more() && t[at++] == "{" && declData(vertices) && end();
					if (name == "MeshMaterialList")
						return open() && materialList();
					if (name == "XSkinMeshHeader")
						return open() && numbers(3) && close();
					const bool known = name == "FVFData" || name == "SkinWeights" ||
					                   name == "MeshVertexColors" || name == "MeshNormals" ||
					                   name == "MeshTextureCoords";
					if (!known)
						return unknownObject();
					if (!open())
						return false;
					std::uint64_t n = 0;
					const bool read = name == "FVFData"            ? fvfData(vertices)
					                  : name == "SkinWeights"      ? skinWeights(corners.size())
					                  : name == "MeshVertexColors" ? vertexColors(vertices)
					                  : name == "MeshNormals"
					                      ? count(n) && numbers(3 * n) && faces(n, &corners)
					                      : count(n) && n <= vertices && numbers(2 * n);
					// The reader wants the closing brace right after what it read.
					return read && end();
				}

				//! A frame: frames, matrices and meshes inside, anything else skipped.
				bool frame(int depth)
				{
					if (depth > 256 || !open())
						return false;
					while (more())
					{
						const std::string& name = t[at++];
						if (name == "}")
							return true;
						const bool ok = name == "Frame" ? frame(depth + 1)
						                : name == "FrameTransformMatrix"
						                    ? open() && numbers(16) && end()
						                : name == "Mesh" ? mesh()
						                                 : unknownObject();
						if (!ok)
							return false;
					}
					return false;
				}
				//! An animation: keys, and the frame it moves named in braces.
				bool animation()
				{
					if (!open())
						return false;
					while (more())
					{
						const std::string& name = t[at++];
						if (name == "}")
							return true;
						const bool ok = name == "AnimationKey" ? animationKey()
						                : name == "{"          ? more() && ++at && end()
						                                       : unknownObject();
						if (!ok)
							return false;
					}
					return false;
				}
				bool animationSet()
				{
					if (!open())
						return false;
					while (more())
					{
						const std::string& name = t[at++];
						if (name == "}")
							return true;
						if (!(name == "Animation" ? animation() : unknownObject()))
							return false;
					}
					return false;
				}
				//! A template declaration: the reader skips to its first closing brace.
				bool declaration()
				{
					if (!open())
						return false;
					while (more() && t[at] != "}")
						++at;
					return end();
				}
				//! The objects of the file, as the reader parses them. \return why it is
				//! refused, or null.
				const char* file()
				{
					while (more())
					{
						const std::string& name = t[at++];
						if (name == "template" && !declaration())
							return "a template declaration is not closed";
						if (name == "Frame" && !frame(0))
							return "a frame's objects do not match their data";
						if (name == "Mesh" && !mesh())
							return "a mesh's counts or indexes do not match its data";
						if (name == "AnimationSet" && !animationSet())
							return "an animation's keys do not match their data";
						if (name == "Material")
						{
							// The engine keeps it under its name for material lists to name.
							if (more())
								templates.insert(t[at]);
							if (!material())
								return "a material's numbers do not match its data";
						}
						const bool known = name == "template" || name == "Frame" ||
						                   name == "Mesh" || name == "AnimationSet" ||
						                   name == "Material" || name == "}";
						if (!known && !unknownObject())
							return "an object is not closed";
					}
					return nullptr;
				}

				bool mesh()
				{
					std::uint64_t vertices = 0, faceCount = 0;
					if (!open() || !count(vertices) || !numbers(3 * vertices))
						return false;
					const std::size_t facesAt = at;
					std::vector<std::uint64_t> corners;
					if (!faces(vertices, nullptr))
						return false;
					{
						// The corner counts, for the normals' faces to match.
						std::size_t p = facesAt;
						faceCount = std::strtoull(t[p++].c_str(), nullptr, 10);
						for (std::uint64_t f = 0; f < faceCount; ++f)
						{
							corners.push_back(std::strtoull(t[p].c_str(), nullptr, 10));
							p += 1 + corners.back();
						}
					}
					while (more() && t[at] != "}")
						if (!child(t[at++], vertices, corners))
							return false;
					return more() && t[at++] == "}";
				}
			};
		} // namespace

		const char* checkX(const Bytes& b)
		{
			if (!b.has(0, 16) || !b.tag(0, "xof "))
				return "not an X file";
			if (!b.tag(8, "txt "))
				return "binary and compressed X files are not checked, so not loaded";
			if (b.size > (std::size_t(64) << 20))
				return "X file larger than 64 MB";
			for (std::size_t i = 4; i < 8; ++i)
				if (b.data[i] < '0' || b.data[i] > '9')
					return "version not in digits";
			if (numberChar(b.data[b.size - 1]))
				return "ends inside a number";
			std::vector<std::string> tokens;
			if (const char* reason = tokenize(b, tokens))
				return reason;
			MeshWalk walk{tokens, 0, b.size};
			return walk.file();
		}
	} // namespace checks
} // namespace qel
