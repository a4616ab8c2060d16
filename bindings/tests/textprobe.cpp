// Loaded by the Python binding tests beside the library: reads back what a GUI element holds,
// which the flat interface has no call for.
#include <IGUIElement.h>

#include <cstddef>
#include <cstdint>

extern "C" __attribute__((visibility("default"))) size_t
qelprobe_element_text(uintptr_t element, uint32_t* out, size_t capacity)
{
	const wchar_t* text = reinterpret_cast<irr::gui::IGUIElement*>(element)->getText();
	size_t n = 0;
	for (; text[n]; ++n)
		if (n < capacity)
			out[n] = static_cast<uint32_t>(text[n]);
	return n;
}
