#include "core/qelglobals.h"
#include "core/qelglue.h"

using namespace irr;

extern "C" {
QEL_API QEL_HANDLE QEL_CALL QelAddStaticText(const QEL_WCHAR* text, int left, int top, int right,
                                             int bottom, int border, int wordWrap)
{
	return qel::guard(__func__, [&] {
		return qel::handle(qel::engine.guienv->addStaticText(
		    qel::wide(qel::need(text, "text")).c_str(), core::rect<s32>(left, top, right, bottom),
		    qel::flag(border), qel::flag(wordWrap), nullptr, -1, false));
	});
}
}
