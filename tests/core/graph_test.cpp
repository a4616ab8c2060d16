// Edges the caller draws that would close a cycle (a node under itself or its descendant, the
// root under a child, combinations inside themselves), and calls from a thread other than the
// one that started the engine.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

#include <functional>
#include <string>
#include <future>
#include <thread>

using namespace irr;

namespace
{
	class Graph : public qeltest::NullDeviceTest
	{
	};

	std::string refusal(const std::function<void()>& call)
	{
		return qeltest::captureOutput(call);
	}

	TEST_F(Graph, ParentsThatWouldCloseACycleAreRefusedAndTheTreeStays)
	{
		const QEL_HANDLE root = QelGetRootSceneNode();
		scene::ISceneNode* a = qel::engine.smgr->addEmptySceneNode();
		scene::ISceneNode* b = qel::engine.smgr->addEmptySceneNode(a);
		scene::ISceneNode* c = qel::engine.smgr->addEmptySceneNode(b);
		const QEL_HANDLE ha = qel::handle(a), hb = qel::handle(b), hc = qel::handle(c);
		using Move = void(QEL_CALL*)(QEL_HANDLE, QEL_HANDLE);
		// QelSetNodeParent takes (node, parent), QelAddChildToParent (child, parent): the same.
		const struct
		{
			const char* name;
			Move move;
		} calls[] = {{"QelSetNodeParent", QelSetNodeParent},
		             {"QelAddChildToParent", QelAddChildToParent}};
		for (const auto& call : calls)
		{
			SCOPED_TRACE(call.name);
			const std::string own = refusal([&] { call.move(ha, ha); });
			EXPECT_NE(std::string::npos, own.find(std::string(call.name) + ": node 0x")) << own;
			EXPECT_NE(std::string::npos, own.find("cannot be its own parent")) << own;
			const std::string below = refusal([&] { call.move(ha, hc); });
			EXPECT_NE(std::string::npos, below.find("is below node")) << below;
			EXPECT_NE(std::string::npos, refusal([&] { call.move(ha, hb); }).find("is below"));
			const std::string rootUnder = refusal([&] { call.move(root, hc); });
			EXPECT_NE(std::string::npos,
			          rootUnder.find("the scene's root, which cannot be a child"))
			    << rootUnder;
			EXPECT_EQ(qel::engine.smgr->getRootSceneNode(), a->getParent());
			EXPECT_EQ(a, b->getParent());
			EXPECT_EQ(b, c->getParent());
			EXPECT_EQ(nullptr, qel::engine.smgr->getRootSceneNode()->getParent());
		}
		// Moves that close no cycle still work: a leaf up to the root and back down.
		QelSetNodeParent(hc, root);
		EXPECT_EQ(qel::engine.smgr->getRootSceneNode(), c->getParent());
		QelAddChildToParent(ha, hc);
		EXPECT_EQ(c, a->getParent());
		// Drawing and removing walk the tree: both end.
		qeltest::frames(1, [] { QelDrawScene(); });
		QelRemoveNode(hc);
		EXPECT_EQ(0u, qel::engine.smgr->getRootSceneNode()->getChildren().size());
	}

	TEST_F(Graph, CombinationsRefuseThemselvesAndAnyCombinationHoldingThem)
	{
		const QEL_HANDLE outer = QelCreateCombinedCollisionGroup();
		const QEL_HANDLE middle = QelCreateCombinedCollisionGroup();
		const QEL_HANDLE inner = QelCreateCombinedCollisionGroup();
		const QEL_HANDLE box =
		    QelGetCollisionGroupFromBox(qel::handle(qel::engine.smgr->addCubeSceneNode(10.f)));
		ASSERT_NE(0u, box);
		QelAddCollisionGroupToCombination(outer, middle);
		QelAddCollisionGroupToCombination(middle, inner);
		QelAddCollisionGroupToCombination(inner, box);

		const std::string self = refusal([&] { QelAddCollisionGroupToCombination(inner, inner); });
		EXPECT_NE(std::string::npos, self.find("QelAddCollisionGroupToCombination: combination"))
		    << self;
		EXPECT_NE(std::string::npos, self.find("cannot hold itself")) << self;
		const std::string deep = refusal([&] { QelAddCollisionGroupToCombination(inner, outer); });
		EXPECT_NE(std::string::npos, deep.find("holds combination")) << deep;
		EXPECT_NE(std::string::npos, refusal([&] {
			                             QelAddCollisionGroupToCombination(middle, outer);
		                             }).find("holds combination"));
		auto* in = qel::object<scene::IMetaTriangleSelector>(inner);
		EXPECT_EQ(1u, in->getSelectorCount());

		// The nest still answers: the ray meets the cube through three combinations.
		QEL_VECTOR start{0, 0, -100}, end{0, 0, 100}, hit{};
		EXPECT_EQ(1, QelGetCollisionPoint(&start, &end, outer, &hit));
		EXPECT_FLOAT_EQ(-5.f, hit.z);
		// A group may sit in two combinations that do not hold each other.
		const QEL_HANDLE other = QelCreateCombinedCollisionGroup();
		EXPECT_EQ("", refusal([&] { QelAddCollisionGroupToCombination(other, inner); }));
		for (QEL_HANDLE h : {outer, middle, inner, box, other})
			qel::object<scene::ITriangleSelector>(h)->drop();
	}

	TEST_F(Graph, CallsFromAnotherThreadAreRefusedWithALine)
	{
		scene::ISceneNode* n = qel::engine.smgr->addEmptySceneNode();
		const QEL_HANDLE h = qel::handle(n);
		QEL_HANDLE added = 1;
		float x = -1;
		const std::string log = refusal([&] {
			std::thread other([&] {
				QelSetNodePosition(h, 5, 6, 7);
				added = QelAddCubeSceneNode(1.f);
				QelGetNodePosition(h, &x, nullptr, nullptr);
				QelStop();
			});
			other.join();
		});
		for (const char* name :
		     {"QelSetNodePosition", "QelAddCubeSceneNode", "QelGetNodePosition", "QelStop"})
			EXPECT_NE(std::string::npos,
			          log.find(std::string(name) +
			                   ": called from a thread other than the one that called QelStart"))
			    << name << "\n"
			    << log;
		EXPECT_EQ(0u, added);
		EXPECT_EQ(-1.f, x);
		EXPECT_EQ(core::vector3df(0, 0, 0), n->getPosition());
		ASSERT_NE(nullptr, qel::engine.device);
		// The starting thread goes on as before.
		QelSetNodePosition(h, 1, 2, 3);
		EXPECT_EQ(core::vector3df(1, 2, 3), n->getPosition());
	}

	TEST(GraphStart, AThreadThatStartsTheEngineIsTheOneLetIn)
	{
		ASSERT_TRUE(qeltest::ensureDisplay());
		// The starting thread lives until it stops the engine itself: an ended thread's id may
		// be given to the next one (glibc does), which would then pass for it.
		std::promise<int> startedPromise;
		std::promise<void> stopPromise;
		std::thread starter([&] {
			const int started = QelStart(QEL_EDT_NULL, 64, 64, 32, 0, 0, 0, 0);
			QelAddCubeSceneNode(1.f);
			startedPromise.set_value(started);
			stopPromise.get_future().wait();
			QelStop();
		});
		ASSERT_EQ(1, startedPromise.get_future().get());
		const std::string log = qeltest::captureOutput([] { QelAddCubeSceneNode(1.f); });
		EXPECT_NE(std::string::npos, log.find("called from a thread other")) << log;
		stopPromise.set_value();
		starter.join();
		EXPECT_EQ(nullptr, qel::engine.device);
	}
} // namespace
