// Vertex and index arrays of any counts handed to QelCreateMesh and read back.
#include "qelbind.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
	static bool started = QelStart(QEL_EDT_NULL, 64, 64, 32, 0, 0, 0, 0) != 0;
	static const int stop = std::atexit(QelStop); // created meshes are kept until QelStop
	(void)stop;
	// The library keeps every mesh it creates until QelStop: start afresh now and then, as a
	// long-running caller's memory would otherwise only grow.
	static int calls = 0;
	if (++calls % 4096 == 0)
	{
		QelStop();
		started = QelStart(QEL_EDT_NULL, 64, 64, 32, 0, 0, 0, 0) != 0;
	}
	if (!started || size < 8)
		return 0;
	std::int32_t vertexCount, indexCount;
	std::memcpy(&vertexCount, data, 4);
	std::memcpy(&indexCount, data + 4, 4);
	data += 8;
	size -= 8;
	// The arrays the caller owns hold what the input has; the counts may claim more or less.
	const std::size_t vertexBytes = std::min<std::size_t>(size, std::size_t(1) << 16);
	std::vector<QEL_VERT> vertices(vertexBytes / sizeof(QEL_VERT) + 1);
	std::memcpy(vertices.data(), data, vertexBytes / sizeof(QEL_VERT) * sizeof(QEL_VERT));
	std::vector<std::uint16_t> indices((size - vertexBytes) / 2 + 1);
	std::memcpy(indices.data(), data + vertexBytes, (size - vertexBytes) / 2 * 2);
	if (vertexCount > std::int32_t(vertices.size()) || indexCount > std::int32_t(indices.size()))
		return 0; // past the caller's own arrays: the caller's error, not the library's
	static int serial = 0;
	char name[32];
	std::snprintf(name, sizeof name, "fuzz-mesh-%d", serial++);
	QEL_HANDLE mesh = QelCreateMesh(name, vertexCount, vertices.data(), indexCount, indices.data());
	if (mesh)
	{
		std::vector<std::uint16_t> back(std::size_t(std::max(0, QelGetMeshIndexCount(mesh, 0))));
		QelGetMeshIndices(mesh, 0, back.data());
		QelRemoveMesh(mesh);
	}
	return 0;
}
