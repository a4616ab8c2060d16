// Driver 5 on Windows: the engine's Direct3D 9 driver, under Wine on its d3d9 (which draws with
// the host's OpenGL). What it drew is read back from a render target, the one surface Direct3D
// hands back whatever the window system does with the window.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

#include <cstdint>
#include <cstring>

namespace
{
	class Direct3D9 : public qeltest::DeviceTest
	{
	protected:
		Direct3D9() : DeviceTest(QEL_EDT_DIRECT3D9) {}
	};

	TEST_F(Direct3D9, StartsAndDrawsIntoARenderTarget)
	{
		ASSERT_NE(nullptr, qel::engine.driver);
		EXPECT_EQ(irr::video::EDT_DIRECT3D9, qel::engine.driver->getDriverType());
		ASSERT_EQ(1, QelQueryFeature(QEL_EVDF_RENDER_TO_TARGET));
		const QEL_HANDLE target = QelCreateRenderTargetTexture(64, 64);
		ASSERT_NE(0u, target);
		for (int frame = 0; frame < 3; ++frame)
		{
			QelBeginScene(0, 0, 0);
			ASSERT_EQ(1, QelSetRenderTarget(target, 1, 1, 255, 20, 40, 200));
			QelDraw2DRectangle(8, 8, 24, 24, 255, 250, 200, 10);
			QelSetRenderTarget(0, 0, 0, 0, 0, 0, 0);
			QelEndScene();
		}
		irr::video::ITexture* texture = qel::texture(target);
		ASSERT_NE(nullptr, texture);
		const irr::video::ECOLOR_FORMAT format = texture->getColorFormat();
		ASSERT_TRUE(format == irr::video::ECF_A8R8G8B8 || format == irr::video::ECF_A1R5G5B5)
		    << format;
		const irr::u32 pitch = texture->getPitch();
		const auto* bytes = static_cast<const std::uint8_t*>(QelLockTexture(target));
		ASSERT_NE(nullptr, bytes);
		// One pixel inside the rectangle, one of the clear colour around it.
		const auto at = [&](int x, int y) {
			irr::video::SColor colour;
			if (format == irr::video::ECF_A8R8G8B8)
			{
				std::uint32_t value;
				std::memcpy(&value, bytes + y * pitch + x * 4, 4);
				colour.color = value;
			}
			else
			{
				std::uint16_t value;
				std::memcpy(&value, bytes + y * pitch + x * 2, 2);
				colour = irr::video::A1R5G5B5toA8R8G8B8(value);
			}
			return colour.color & 0xffffffu;
		};
		const std::uint32_t inside = at(16, 16), outside = at(48, 48);
		QelUnlockTexture(target);
		EXPECT_TRUE(qeltest::near(inside, 0xfac80a, 12)) << std::hex << inside;
		EXPECT_TRUE(qeltest::near(outside, 0x1428c8, 12)) << std::hex << outside;
	}
} // namespace
