#include "core/qelglobals.h"
#include "core/qelbounds.h"
#include "core/qelglue.h"

using namespace irr;

extern "C" {
QEL_API QEL_HANDLE QEL_CALL QelAddStaticText(const QEL_WCHAR* text, int left, int top, int right,
                                             int bottom, int border, int wordWrap)
{
	return qel::guard(__func__, [&] {
		const qel::Wide wide(qel::need(text, "text"));
		// The engine's word wrap rebuilds the text's lines word by word, in time growing with
		// the square of the length (1 MB took over a minute): wrapped text is bounded.
		if (qel::flag(wordWrap))
			qel::bounded(wide.size(), qel::maxWrappedTextLength, "wrapped text of", "characters");
		return qel::handle(qel::engine.guienv->addStaticText(
		    wide.c_str(), core::rect<s32>(left, top, right, bottom), qel::flag(border),
		    qel::flag(wordWrap), nullptr, -1, false));
	});
}
}
