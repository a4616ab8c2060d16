// What a twin's command line asks for: the driver its lesson runs on ("software" for the
// software renderer, else OpenGL) and, with "control", the picture without the feature the
// lesson teaches, which the tests require to differ from the lesson's.
#ifndef QEL_TWIN_H_INCLUDED
#define QEL_TWIN_H_INCLUDED

#include <irrlicht.h>

#include <cstring>

namespace twin
{
	struct Options
	{
		irr::video::E_DRIVER_TYPE driver = irr::video::EDT_OPENGL;
		bool control = false;

		Options(int argc, char** argv)
		{
			for (int i = 1; i < argc; ++i)
				if (std::strcmp(argv[i], "software") == 0)
					driver = irr::video::EDT_SOFTWARE;
				else if (std::strcmp(argv[i], "burnings") == 0)
					driver = irr::video::EDT_BURNINGSVIDEO;
				else if (std::strcmp(argv[i], "control") == 0)
					control = true;
		}
	};
} // namespace twin

#endif
