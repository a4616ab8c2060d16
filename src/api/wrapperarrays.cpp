// Array calls: one crossing of the boundary for many nodes, for callers whose own per-call cost
// is far above the library's.
#include "core/qelglue.h"

using namespace irr;

namespace
{
	// Node i owns the three floats from 3 * i, so node 2 reads xyz[6], xyz[7] and xyz[8]. The
	// array must therefore hold 3 * count floats; nothing here can check its real length.
	inline core::vector3df at(const float* xyz, int i)
	{
		return {xyz[3 * i], xyz[3 * i + 1], xyz[3 * i + 2]};
	}

	// The same layout as at(), the other way round: a getter's output can be passed to the
	// matching setter unchanged.
	inline void put(float* xyz, int i, const core::vector3df& v)
	{
		xyz[3 * i] = v.X, xyz[3 * i + 1] = v.Y, xyz[3 * i + 2] = v.Z;
	}

	//! A skipped node reads as (0, 0, 0): the caller's array holds no stale numbers.
	void clear(float* xyz, int count)
	{
		for (int i = 0; i < 3 * count; ++i)
			xyz[i] = 0.0f;
	}
} // namespace

extern "C" {
QEL_API int QEL_CALL QelSetNodePositions(const QEL_HANDLE* nodes, const float* xyz, int count)
{
	// self takes the exported name here because __func__ inside the lambda would name the lambda's
	// own call operator.
	return qel::guard(__func__, [&, self = __func__] {
		return qel::eachNode(self, nodes, xyz, count,
		                     [&](int i, scene::ISceneNode* n) { n->setPosition(at(xyz, i)); });
	});
}

QEL_API int QEL_CALL QelSetNodeRotations(const QEL_HANDLE* nodes, const float* xyz, int count)
{
	return qel::guard(__func__, [&, self = __func__] {
		return qel::eachNode(self, nodes, xyz, count,
		                     [&](int i, scene::ISceneNode* n) { n->setRotation(at(xyz, i)); });
	});
}

QEL_API int QEL_CALL QelSetNodeScales(const QEL_HANDLE* nodes, const float* xyz, int count)
{
	return qel::guard(__func__, [&, self = __func__] {
		return qel::eachNode(self, nodes, xyz, count,
		                     [&](int i, scene::ISceneNode* n) { n->setScale(at(xyz, i)); });
	});
}

QEL_API int QEL_CALL QelGetNodePositions(const QEL_HANDLE* nodes, float* xyz, int count)
{
	return qel::guard(__func__, [&, self = __func__] {
		// Clearing comes before the walk, so a node that eachNode passes over keeps its zeros. A
		// null array or a count of 0 or less skips the clearing and goes on to eachNode as it is.
		if (xyz && count > 0)
			clear(xyz, count);
		return qel::eachNode(self, nodes, xyz, count,
		                     [&](int i, scene::ISceneNode* n) { put(xyz, i, n->getPosition()); });
	});
}

QEL_API int QEL_CALL QelGetNodeRotations(const QEL_HANDLE* nodes, float* xyz, int count)
{
	return qel::guard(__func__, [&, self = __func__] {
		if (xyz && count > 0)
			clear(xyz, count);
		return qel::eachNode(self, nodes, xyz, count,
		                     [&](int i, scene::ISceneNode* n) { put(xyz, i, n->getRotation()); });
	});
}

QEL_API int QEL_CALL QelGetNodeScales(const QEL_HANDLE* nodes, float* xyz, int count)
{
	return qel::guard(__func__, [&, self = __func__] {
		// A skipped node reads as scale 0 here, not as the neutral scale 1.
		if (xyz && count > 0)
			clear(xyz, count);
		return qel::eachNode(self, nodes, xyz, count,
		                     [&](int i, scene::ISceneNode* n) { put(xyz, i, n->getScale()); });
	});
}

QEL_API int QEL_CALL QelSetNodeVisibilities(const QEL_HANDLE* nodes, const int* visible, int count)
{
	return qel::guard(__func__, [&, self = __func__] {
		return qel::eachNode(self, nodes, visible, count, [&](int i, scene::ISceneNode* n) {
			// One int per node, not three: node 2 reads visible[2].
			n->setVisible(qel::flag(visible[i]));
		});
	});
}
}
