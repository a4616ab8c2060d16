// What a flat call costs beside the engine call a C++ program makes for the same work: text drawn
// in the built-in font, and a node's position set and read back. The library is the shared
// object a caller links; the engine side is compiled as an ordinary C++ program (or, in the
// "LikeLibrary" build, with the library's own visibility flags).
#include "qelbind.h"

#include <benchmark/benchmark.h>
#include <irrlicht.h>

using namespace irr;

#ifdef QEL_BENCH_LIKE_LIBRARY
#define QEL_BENCH_ENGINE_NAME(work) BM_##work##LikeLibrary_Engine
#else
#define QEL_BENCH_ENGINE_NAME(work) BM_##work##_Engine
#endif

namespace
{
	const QEL_WCHAR QelText[] = u"Hello World";
	const wchar_t EngineText[] = L"Hello World";

	//! The null device, and the built-in font reached through a static text's skin.
	gui::IGUIFont* start()
	{
		QelStart(QEL_EDT_NULL, 640, 480, 32, 0, 0, 0, 0);
		const QEL_HANDLE text = QelAddStaticText(u"", 0, 0, 10, 10, 0, 0);
		return reinterpret_cast<gui::IGUIStaticText*>(text)->getActiveFont();
	}

#ifndef QEL_BENCH_LIKE_LIBRARY
	void BM_FontDraw_Qel(benchmark::State& state)
	{
		const QEL_HANDLE font = reinterpret_cast<QEL_HANDLE>(start());
		for (auto _ : state)
			Qel2DFontDraw(font, QelText, 10, 10, 300, 40);
		QelStop();
	}

#endif

	void QEL_BENCH_ENGINE_NAME(FontDraw)(benchmark::State& state)
	{
		gui::IGUIFont* font = start();
		for (auto _ : state)
			font->draw(EngineText, core::rect<s32>(10, 10, 300, 40),
			           video::SColor(255, 255, 255, 255), false, false, nullptr);
		QelStop();
	}

#ifndef QEL_BENCH_LIKE_LIBRARY
	void BM_NodePosition_Qel(benchmark::State& state)
	{
		start();
		const QEL_HANDLE node = QelAddCubeSceneNode(10);
		float x = 1, y = 2, z = 3;
		for (auto _ : state)
		{
			QelSetNodePosition(node, x + 1, y, z);
			QelGetNodePosition(node, &x, &y, &z);
			benchmark::DoNotOptimize(x);
		}
		QelStop();
	}

#endif

	void QEL_BENCH_ENGINE_NAME(NodePosition)(benchmark::State& state)
	{
		start();
		scene::ISceneNode* node = reinterpret_cast<scene::ISceneNode*>(QelAddCubeSceneNode(10));
		float x = 1, y = 2, z = 3;
		for (auto _ : state)
		{
			node->setPosition(core::vector3df(x + 1, y, z));
			const core::vector3df p = node->getPosition();
			x = p.X, y = p.Y, z = p.Z;
			benchmark::DoNotOptimize(x);
		}
		QelStop();
	}
} // namespace

// Expands the engine side's name before the benchmark macro quotes it.
#define QEL_BENCHMARK(function) BENCHMARK(function)
#ifndef QEL_BENCH_LIKE_LIBRARY
BENCHMARK(BM_FontDraw_Qel);
BENCHMARK(BM_NodePosition_Qel);
#endif
QEL_BENCHMARK(QEL_BENCH_ENGINE_NAME(FontDraw));
QEL_BENCHMARK(QEL_BENCH_ENGINE_NAME(NodePosition));
