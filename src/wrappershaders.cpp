#include "qelglobals.h"
#include "qelglue.h"

// Every shader record the library created, newest first.
QEL_SHADER* shader_list = nullptr;

void dropShaders()
{
	while (shader_list)
	{
		QEL_SHADER* record = shader_list;
		shader_list = record->next;
		if (record->callback)
			static_cast<irr::video::IShaderConstantSetCallBack*>(record->callback)->drop();
		delete record;
	}
}
