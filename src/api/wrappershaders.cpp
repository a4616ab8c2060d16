/*
 * Builds shader materials through the engine's GPU programming services and feeds them their
 * constants. addShader pairs a QEL_SHADER record with a CQelShaderCallBack, which the engine calls
 * while it sets the material up and which then walks one list of vertex and one of pixel
 * constants. Constants are added after the material exists, so a new one takes effect at the next
 * setup. Records stay linked in shader_list until qel::dropShaders frees them, and the pointers
 * callers hold die with them. The remaining functions change single fields of an engine material
 * and share nothing with the shader part.
 */
#include "core/qelglobals.h"
#include "core/qelglue.h"

#include <cstring>
#include <new>

using namespace irr;

namespace irr
{
	namespace scene
	{
		//! One shader constant: the caller's floats or a preset, sent by name or by register.
		struct SShaderConstant
		{
			SShaderConstant* next = nullptr;
			c8* name = nullptr; // own copy: the caller's string need not outlive the call
			// First register to write; read only for assembly shaders, where name stays null.
			s32 address = 0;
			s32 preset = QEL_NO_PRESET;
			// Borrowed, not copied: the caller's array has to live as long as the shader can be
			// drawn. In return, new values written into the array go out at the next setup without
			// another call.
			const f32* data = nullptr;
			s32 count = 0;

			~SShaderConstant() { delete[] name; }
		};

		//! Sends a shader material's constants every time the engine sets the material up.
		class CQelShaderCallBack : public video::IShaderConstantSetCallBack
		{
		public:
			explicit CQelShaderCallBack(bool highLevel) : HighLevel(highLevel)
			{
				Matrix.makeIdentity();
			}

			// Runs when the last reference is dropped, as the callback is reference counted; the
			// nodes belong to this object alone.
			~CQelShaderCallBack() override
			{
				freeList(VertexConstants);
				freeList(PixelConstants);
			}

			// Both lists are sent in full at each call, and nothing is remembered as already sent.
			// The user data is ignored; the functions that build materials pass 0 for it.
			void OnSetConstants(video::IMaterialRendererServices* services, s32 userData) override
			{
				(void)userData;
				send(services, VertexConstants, true);
				send(services, PixelConstants, false);
			}

			//! Puts the constant at the front of its list, so the newest is sent first.
			void add(SShaderConstant* constant, bool vertex)
			{
				// A reference to the member itself, so that the assignment below moves the real
				// head of the list and not a copy of it.
				SShaderConstant*& list = vertex ? VertexConstants : PixelConstants;
				constant->next = list;
				// Duplicates are not looked for: two constants with the same name or register are
				// both sent, the older one last.
				list = constant;
			}

			SShaderConstant* VertexConstants = nullptr;
			SShaderConstant* PixelConstants = nullptr;
			// Fixed when the shader is built. addConstant compares it with the kind of the
			// constant, so a list holds either named or addressed constants and send can pick one
			// form for the whole list.
			bool HighLevel;
			// Scratch space for the matrix presets. They share it, so a second matrix preset
			// overwrites the first, which is why send resolves and sends one constant before it
			// moves on to the next.
			core::matrix4 Matrix;
			// CameraPositionW has to stay the next member: a send by register reads X, Y, Z and
			// then the float behind them.
			core::vector3df CameraPosition;

		private:
			// A register holds four floats: the camera position is sent with a fourth one
			// that stays inside this object.
			f32 CameraPositionW = 0.f;

			static void freeList(SShaderConstant*& list)
			{
				while (list)
				{
					SShaderConstant* constant = list;
					// The next pointer is read before the delete, which would take it away. The
					// head moves along, so the list is null at the end.
					list = constant->next;
					delete constant;
				}
			}

			void send(video::IMaterialRendererServices* services, SShaderConstant* constant,
			          bool vertex)
			{
				for (; constant; constant = constant->next)
				{
					// Local copies: a preset redirects these two and leaves the stored constant as
					// it is, so that it is resolved afresh next time.
					const f32* floats = constant->data;
					s32 count = constant->count;
					// A preset that has no value now, such as the camera position without an
					// active camera, is skipped for this setup only. The constants after it are
					// still sent.
					if (constant->preset > 0 &&
					    !resolveConstantPreset(services->getVideoDriver(), constant->preset, floats,
					                           count))
						continue;
					if (HighLevel)
					{
						if (vertex)
							services->setVertexShaderConstant(constant->name, floats, count);
						else
							services->setPixelShaderConstant(constant->name, floats, count);
					}
					else
					{
						// Rounds up to whole registers of four floats: 3 floats give (3 + 3) / 4 =
						// 1, 5 give 2, and the 16 of a matrix give 4. The array is read in whole
						// registers too, so for 5 floats it must have room for 8.
						const s32 registers = (count + 3) / 4;
						if (vertex)
							services->setVertexShaderConstant(floats, constant->address, registers);
						else
							services->setPixelShaderConstant(floats, constant->address, registers);
					}
				}
			}

			//! The result points into this object and serves only the send that follows.
			bool resolveConstantPreset(video::IVideoDriver* video, s32 preset, const f32*& floats,
			                           s32& count)
			{
				// The matrix cases fill Matrix and leave the switch to share the ending below it;
				// the camera case sets its own pointer and count and returns at once.
				switch (preset)
				{
				case QEL_INVERSE_WORLD:
					Matrix = video->getTransform(video::ETS_WORLD);
					// makeInverse leaves a matrix that cannot be inverted as it was.
					if (!Matrix.isIdentity())
						Matrix.makeInverse();
					break;
				case QEL_WORLD_VIEW_PROJECTION:
					// Multiplied as projection * view * world, so that a vertex is taken through
					// world first, then view, then projection. Matrix products do not commute, so
					// the order has to stay.
					Matrix = video->getTransform(video::ETS_PROJECTION);
					Matrix *= video->getTransform(video::ETS_VIEW);
					Matrix *= video->getTransform(video::ETS_WORLD);
					break;
				case QEL_CAMERA_POSITION:
				{
					ICameraSceneNode* camera =
					    qel::engine.smgr ? qel::engine.smgr->getActiveCamera() : nullptr;
					// Neither a missing scene manager nor a missing camera is an error here; false
					// makes send skip the constant.
					if (!camera)
						return false;
					CameraPosition = camera->getAbsolutePosition();
					floats = &CameraPosition.X;
					// Three floats for a send by name; by register this becomes one full register,
					// with CameraPositionW as the fourth float.
					count = 3;
					return true;
				}
				case QEL_TRANSPOSED_WORLD:
					Matrix = video->getTransform(video::ETS_WORLD).getTransposed();
					break;
				// A preset number without a case sends nothing, rather than whatever Matrix held
				// before.
				default:
					return false;
				}
				floats = Matrix.pointer();
				count = 16;
				return true;
			}
		};
	} // namespace scene
} // namespace irr

using scene::CQelShaderCallBack;
using scene::SShaderConstant;

// Every shader record the library created, newest first.
QEL_SHADER* shader_list = nullptr;

// Ends the life of each record and gives back the reference addShader kept on its callback. The
// list is empty afterwards, so a second call does nothing.
void qel::dropShaders()
{
	while (shader_list)
	{
		QEL_SHADER* record = shader_list;
		// Unlinked before it is freed, so shader_list does not point at a deleted record.
		shader_list = record->next;
		if (record->callback)
			static_cast<video::IShaderConstantSetCallBack*>(record->callback)->drop();
		delete record;
	}
}

namespace
{
	//! Makes the record and its callback, lets the engine build the material, keeps it on success.
	template <typename Build> QEL_SHADER* addShader(bool highLevel, Build build)
	{
		// Asked for before anything is allocated: a driver without programming services gives null
		// and there is nothing to undo.
		video::IGPUProgrammingServices* gpu = qel::engine.driver->getGPUProgrammingServices();
		if (!gpu)
			return nullptr;
		QEL_SHADER* record = new (std::nothrow) QEL_SHADER();
		CQelShaderCallBack* callback = new (std::nothrow) CQelShaderCallBack(highLevel);
		if (!record || !callback)
		{
			// Either allocation may have failed alone. Deleting a null record is harmless, while
			// the callback is reference counted and has to be dropped, not deleted.
			delete record;
			if (callback)
				callback->drop();
			return nullptr;
		}
		// Stored as a pointer to the interface. dropShaders and callbackOf cast back through this
		// same type, and the three must stay in step, or the cast yields a wrong address.
		record->callback = static_cast<video::IShaderConstantSetCallBack*>(callback);
		record->material_type = build(gpu, callback);
		// The engine has let go of the callback again when it failed.
		if (record->material_type == -1)
		{
			// The last reference, so this deletes the callback. The record was not linked yet and
			// can simply go.
			callback->drop();
			delete record;
			return nullptr;
		}
		// On success the reference from new is not dropped here: it now belongs to the record,
		// until dropShaders gives it back.
		record->next = shader_list;
		shader_list = record;
		return record;
	}

	//! 1.8 only warns about a high-level program file it cannot open and builds the material
	//! without that program; the caller gets the failure, as the assembly form still gives it.
	bool missingFile(const char* name)
	{
		// Null or empty means that the caller wants no such program, which is not a missing file.
		if (!name || !*name)
			return false;
		qel::file(name, "shader file"); // a directory passes the engine's existence check
		return !qel::engine.device->getFileSystem()->existFile(name);
	}

	// Null for a null shader or one without a callback. The inner cast must name the type the
	// pointer was stored as in addShader; only then may the outer one go down to the class.
	CQelShaderCallBack* callbackOf(QEL_SHADER* shader)
	{
		if (!shader || !shader->callback)
			return nullptr;
		return static_cast<CQelShaderCallBack*>(
		    static_cast<video::IShaderConstantSetCallBack*>(shader->callback));
	}

	void addConstant(QEL_SHADER* shader, bool highLevel, bool vertex, const char* name, int address,
	                 int preset, const float* data, int count)
	{
		CQelShaderCallBack* callback = callbackOf(shader);
		// A constant of the other kind is dropped without a message: a named one on an assembly
		// shader, or an addressed one on a high-level shader. The exported functions return 0 in
		// that case as well.
		if (!callback || callback->HighLevel != highLevel)
			return;
		SShaderConstant* constant = new (std::nothrow) SShaderConstant();
		if (!constant)
			return;
		if (highLevel)
		{
			// A null name becomes an empty one. The extra byte is for the closing zero: "time" has
			// length 4 and takes 5 bytes.
			const size_t length = name ? std::strlen(name) : 0;
			constant->name = new (std::nothrow) c8[length + 1];
			if (!constant->name)
			{
				// The name is still null here, which the destructor's delete[] accepts.
				delete constant;
				return;
			}
			if (length)
				std::memcpy(constant->name, name, length);
			constant->name[length] = 0;
		}
		else
			constant->address = address;
		constant->preset = preset;
		// With a preset the caller's data and count are ignored and stay null and 0; send fills
		// them in at each setup.
		if (preset == QEL_NO_PRESET)
		{
			constant->data = data;
			constant->count = count;
		}
		callback->add(constant, vertex);
	}

	//! A colour the caller sets must not stay replaced by the vertex colours (a mode the
	//! engine added after 1.4.2, on for the diffuse colour by default).
	void takeFromVertexColours(video::SMaterial& material, video::E_COLOR_MATERIAL colour)
	{
		// Takes only the given colour away from the vertex colours. From ECM_DIFFUSE_AND_AMBIENT,
		// setting the diffuse colour leaves ECM_AMBIENT, and setting the ambient colour after that
		// leaves ECM_NONE. A mode that does not involve the colour stays untouched.
		const u8 mode = material.ColorMaterial;
		if (mode == colour)
			material.ColorMaterial = video::ECM_NONE;
		else if (mode == video::ECM_DIFFUSE_AND_AMBIENT && colour == video::ECM_DIFFUSE)
			material.ColorMaterial = video::ECM_AMBIENT;
		else if (mode == video::ECM_DIFFUSE_AND_AMBIENT && colour == video::ECM_AMBIENT)
			material.ColorMaterial = video::ECM_DIFFUSE;
	}

	//! Sets one of the material's colours and lets it show.
	void setColour(QEL_HANDLE handle, video::SColor video::SMaterial::*member,
	               video::E_COLOR_MATERIAL colour, int alpha, int red, int green, int blue)
	{
		video::SMaterial& m = *qel::material(handle);
		// The member pointer selects which of the material's colours is written, and has to match
		// the colour constant passed next to it.
		m.*member = qel::color(alpha, red, green, blue);
		takeFromVertexColours(m, colour);
	}

} // namespace

extern "C" {
QEL_API QEL_SHADER* QEL_CALL QelAddShaderMaterial(const char* vertexProgram,
                                                  const char* pixelProgram, int baseMaterial)
{
	return qel::guard(__func__, [&] {
		// False marks an assembly shader, which accepts only constants made by the addressed
		// functions. The lambda runs inside addShader, so capturing the arguments by reference is
		// enough.
		return addShader(false, [&](video::IGPUProgrammingServices* gpu,
		                            video::IShaderConstantSetCallBack* callback) {
			return gpu->addShaderMaterial(vertexProgram, pixelProgram, callback,
			                              static_cast<video::E_MATERIAL_TYPE>(baseMaterial), 0);
		});
	});
}

QEL_API QEL_SHADER* QEL_CALL QelAddShaderMaterialFromFiles(const char* vertexFile,
                                                           const char* pixelFile, int baseMaterial)
{
	return qel::guard(__func__, [&] {
		// Both names are checked before addShader, so a refused name leaves no record or callback
		// behind.
		for (const char* name : {vertexFile, pixelFile})
			if (name && *name)
				qel::file(name, "shader file");
		return addShader(false, [&](video::IGPUProgrammingServices* gpu,
		                            video::IShaderConstantSetCallBack* callback) {
			return gpu->addShaderMaterialFromFiles(
			    io::path(vertexFile), io::path(pixelFile), callback,
			    static_cast<video::E_MATERIAL_TYPE>(baseMaterial), 0);
		});
	});
}

QEL_API QEL_SHADER* QEL_CALL QelAddHighLevelShaderMaterial(
    const char* vertexProgram, const char* vertexEntryPoint, int vertexTarget,
    const char* pixelProgram, const char* pixelEntryPoint, int pixelTarget, int baseMaterial)
{
	return qel::guard(__func__, [&] {
		return addShader(true, [&](video::IGPUProgrammingServices* gpu,
		                           video::IShaderConstantSetCallBack* callback) {
			return gpu->addHighLevelShaderMaterial(
			    vertexProgram, vertexEntryPoint,
			    static_cast<video::E_VERTEX_SHADER_TYPE>(vertexTarget), pixelProgram,
			    pixelEntryPoint, static_cast<video::E_PIXEL_SHADER_TYPE>(pixelTarget), callback,
			    static_cast<video::E_MATERIAL_TYPE>(baseMaterial), 0);
		});
	});
}

QEL_API QEL_SHADER* QEL_CALL QelAddHighLevelShaderMaterialFromFiles(
    const char* vertexFile, const char* vertexEntryPoint, int vertexTarget, const char* pixelFile,
    const char* pixelEntryPoint, int pixelTarget, int baseMaterial)
{
	return qel::guard(__func__, [&] {
		// Null is returned before a record exists. If the vertex file is missing, the pixel file
		// is not looked at.
		if (missingFile(vertexFile) || missingFile(pixelFile))
			return static_cast<QEL_SHADER*>(nullptr);
		return addShader(true, [&](video::IGPUProgrammingServices* gpu,
		                           video::IShaderConstantSetCallBack* callback) {
			return gpu->addHighLevelShaderMaterialFromFiles(
			    io::path(vertexFile), vertexEntryPoint,
			    static_cast<video::E_VERTEX_SHADER_TYPE>(vertexTarget), io::path(pixelFile),
			    pixelEntryPoint, static_cast<video::E_PIXEL_SHADER_TYPE>(pixelTarget), callback,
			    static_cast<video::E_MATERIAL_TYPE>(baseMaterial), 0);
		});
	});
}

QEL_API int QEL_CALL QelCreateNamedVertexShaderConstant(QEL_SHADER* shader, const char* name,
                                                        int preset, const float* data, int count)
{
	return qel::guard(__func__, [&] {
		// The flags say high-level, then vertex; the address 0 only fills the place and is not
		// stored.
		addConstant(qel::need(shader, "shader"), true, true, name, 0, preset, data, count);
		return 0;
	});
}

QEL_API int QEL_CALL QelCreateNamedPixelShaderConstant(QEL_SHADER* shader, const char* name,
                                                       int preset, const float* data, int count)
{
	return qel::guard(__func__, [&] {
		addConstant(qel::need(shader, "shader"), true, false, name, 0, preset, data, count);
		return 0;
	});
}

QEL_API int QEL_CALL QelCreateAddressedVertexShaderConstant(QEL_SHADER* shader, int address,
                                                            int preset, const float* data,
                                                            int count)
{
	return qel::guard(__func__, [&] {
		// No name is passed, as an assembly shader finds the constant by its register number.
		addConstant(qel::need(shader, "shader"), false, true, nullptr, address, preset, data,
		            count);
		return 0;
	});
}

QEL_API int QEL_CALL QelCreateAddressedPixelShaderConstant(QEL_SHADER* shader, int address,
                                                           int preset, const float* data, int count)
{
	return qel::guard(__func__, [&] {
		addConstant(qel::need(shader, "shader"), false, false, nullptr, address, preset, data,
		            count);
		return 0;
	});
}

QEL_API void QEL_CALL QelMaterialSetShininess(QEL_HANDLE handle, float value)
{
	qel::guard(__func__, [&] { qel::material(handle)->Shininess = value; });
}

QEL_API void QEL_CALL QelMaterialSetSpecularColor(QEL_HANDLE handle, int alpha, int red, int green,
                                                  int blue)
{
	qel::guard(__func__, [&] {
		setColour(handle, &video::SMaterial::SpecularColor, video::ECM_SPECULAR, alpha, red, green,
		          blue);
	});
}

QEL_API void QEL_CALL QelMaterialSetDiffuseColor(QEL_HANDLE handle, int alpha, int red, int green,
                                                 int blue)
{
	qel::guard(__func__, [&] {
		// With the engine's default mode, ECM_DIFFUSE, this also switches the mode to ECM_NONE, so
		// the vertex colours stop supplying the diffuse colour.
		setColour(handle, &video::SMaterial::DiffuseColor, video::ECM_DIFFUSE, alpha, red, green,
		          blue);
	});
}

QEL_API void QEL_CALL QelMaterialSetAmbientColor(QEL_HANDLE handle, int alpha, int red, int green,
                                                 int blue)
{
	qel::guard(__func__, [&] {
		setColour(handle, &video::SMaterial::AmbientColor, video::ECM_AMBIENT, alpha, red, green,
		          blue);
	});
}

QEL_API void QEL_CALL QelMaterialSetEmissiveColor(QEL_HANDLE handle, int alpha, int red, int green,
                                                  int blue)
{
	qel::guard(__func__, [&] {
		setColour(handle, &video::SMaterial::EmissiveColor, video::ECM_EMISSIVE, alpha, red, green,
		          blue);
	});
}

QEL_API void QEL_CALL QelMaterialSetMaterialTypeParam(QEL_HANDLE handle, float value)
{
	qel::guard(__func__, [&] { qel::material(handle)->MaterialTypeParam = value; });
}
}
