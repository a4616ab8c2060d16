#ifndef QEL_C_CHECKED_MESH_LOADER_H_INCLUDED
#define QEL_C_CHECKED_MESH_LOADER_H_INCLUDED

#include <IFileSystem.h>
#include <IMeshLoader.h>

namespace irr
{
	namespace scene
	{
		//! Stands in front of the engine's mesh loaders and stops the files that
		//! would overrun them or hang them.
		/** Registered after the engine's loaders, so the engine asks it first. A file that passes
		is left to the engine (createMesh returns 0 and the engine goes on); one that fails is
		logged and answered with an empty mesh, since a null answer would hand the bytes to the
		engine's own loader next. Direct loads are checked before the engine sees them. */
		class CCheckedMeshLoader : public IMeshLoader
		{
		public:
			//! \param files resolves the files a mesh names; not grabbed: the device outlives
			//! its loaders.
			CCheckedMeshLoader(io::IFileSystem* files);

			//! True for every file: any loader would read a directory or a file of absurd size.
			bool isALoadableFileExtension(const io::path& filename) const override;
			//! \return 0 for a file that may be parsed, else an empty mesh.
			IAnimatedMesh* createMesh(io::IReadFile* file) override;

		private:
			//! True for the kinds whose bytes are checked.
			static bool checks(const io::path& filename);

			io::IFileSystem* Files;
		};
	} // namespace scene
} // namespace irr

#endif
