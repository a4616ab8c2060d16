// DirectX text meshes: a file holding every object the engine's reader parses (a top-level
// material, a frame matrix, a mesh with normals, texture coordinates, vertex colours, a
// material list naming the top-level material, FVF and declared vertex data, skin weights, an
// animation key) passes and loads; each edit below makes the reader index past what the file
// holds, and the check refuses it.
#include "files/qelfilecheck.h"
#include "qelbytes.h"
#include "qeltest.h"

#include <string>

namespace
{
	const std::string rich = R"(xof 0302txt 0032
Material Red {
 1.0;0.0;0.0;1.0;;
 10.0;
 1.0;1.0;1.0;;
 0.0;0.0;0.0;;
}
Frame Root {
 FrameTransformMatrix {
  1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0;;
 }
 Mesh Quad {
  4;
  0.0;0.0;0.0;,
  1.0;0.0;0.0;,
  1.0;1.0;0.0;,
  0.0;1.0;0.0;;
  1;
  4;0,1,2,3;;
  MeshNormals {
   1;
   0.0;0.0;1.0;;
   1;
   4;0,0,0,0;;
  }
  MeshTextureCoords {
   4;
   0.0;0.0;,1.0;0.0;,1.0;1.0;,0.0;1.0;;
  }
  MeshVertexColors {
   1;
   3;1.0;1.0;1.0;1.0;;
  }
  MeshMaterialList {
   2;
   1;
   1;;
   Material {
    0.0;1.0;0.0;1.0;;
    5.0;
    0.0;0.0;0.0;;
    0.0;0.0;0.0;;
   }
   {Red}
  }
  FVFData {
   258;
   8;
   0,0,0,0,0,0,0,0;
  }
  DeclData {
   1;
   1;0;5;1;;
   8;
   0,0,0,0,0,0,0,0;
  }
  XSkinMeshHeader {
   1;
   1;
   1;
  }
  SkinWeights {
   "Root";
   1;
   0;
   1.0;
   1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0;;
  }
 }
}
AnimationSet Walk {
 Animation {
  {Root}
  AnimationKey {
   2;
   2;
   0;3;0.0,0.0,0.0;;,
   10;3;1.0,0.0,0.0;;;
  }
 }
}
)";

	const char* check(const std::string& text)
	{
		return qel::checkFileBytes(qel::FileKind::X,
		                           reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
	}

	//! The rich file with the first from replaced by to.
	std::string edited(const std::string& from, const std::string& to)
	{
		std::string text = rich;
		const std::size_t at = text.find(from);
		EXPECT_NE(std::string::npos, at) << from;
		if (at != std::string::npos)
			text.replace(at, from.size(), to);
		return text;
	}

	class DirectX : public qeltest::NullDeviceTest
	{
	};

	TEST_F(DirectX, AFileOfEveryObjectTheReaderParsesPassesAndLoads)
	{
		ASSERT_EQ(nullptr, check(rich));
		const std::string path = qeltest::scratchPath("rich.x");
		qeltest::writeFile(path, qeltest::Bytes(rich.begin(), rich.end()));
		const QEL_HANDLE mesh = QelGetMesh(path.c_str());
		ASSERT_NE(0u, mesh);
		ASSERT_NE(0u, QelAddMeshToScene(mesh));
		QelDrawScene();
	}

	//! Files the fuzzer made of the one above, each of which the engine's reader read past its
	//! buffers: refused or loaded, they never end the process. (Kept here rather than in the
	//! fuzz corpus, whose fixed-seed path they would turn towards the reader's remaining gaps.)
	TEST_F(DirectX, TheFuzzersFindingsNeverEndTheProcess)
	{
		for (const char* name : {"x-rich.x", "x-material-word.x", "x-unknown-object.x",
		                         "x-header-line.x", "x-brace-object.x"})
		{
			const qeltest::Bytes bytes =
			    qeltest::readFile(std::string(QEL_SOURCE_DIR) + "/tests/files/" + name);
			ASSERT_FALSE(bytes.empty()) << name;
			const std::string path = qeltest::scratchPath(name);
			qeltest::writeFile(path, bytes);
			if (const QEL_HANDLE mesh = QelGetMesh(path.c_str()))
			{
				QelAddMeshToScene(mesh);
				QelDrawScene();
				QelRemoveAllNodes();
				QelRemoveMesh(mesh);
			}
		}
	}

	TEST_F(DirectX, ObjectsTheReaderWouldReadPastAreRefused)
	{
		const struct
		{
			const char* what;
			const char* from;
			const char* to;
		} cases[] = {
		    {"list names a material the file lacks", "{Red}", "{Blue}"},
		    {"list's face names material 2 of 2", "   1;;\n", "   2;;\n"},
		    {"more materials than a mesh may hold", "  MeshMaterialList {\n   2;",
		     "  MeshMaterialList {\n   40000;"},
		    {"material of ten numbers", " 10.0;\n", ""},
		    // The fuzzer's finding: the reader takes the word as an object, which it finds in
		    // the list's reference, so the list holds one material, not two.
		    {"word after a material's numbers", "    0.0;0.0;0.0;;\n   }\n   {Red}",
		     "    0.0;0.0;0.0;;666\n   }\n   {Red}"},
		    {"FVF data of seven words for four vertices", "258;\n   8;\n   0,0,0,0,0,0,0,0;",
		     "258;\n   7;\n   0,0,0,0,0,0,0;"},
		    {"declared data of six words for four vertices", "1;;\n   8;\n   0,0,0,0,0,0,0,0;",
		     "1;;\n   6;\n   0,0,0,0,0,0;"},
		    {"declared normal past the vertex", "1;0;5;1;;", "2;0;3;0;;"},
		    {"skin weights of more vertices than given", "   1;\n   0;\n   1.0;",
		     "   2;\n   0;\n   1.0;"},
		    {"vertex colour of vertex 4 of 4", "3;1.0;1.0;1.0;1.0;;", "4;1.0;1.0;1.0;1.0;;"},
		    {"frame matrix of fifteen numbers", "  1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,",
		     "  1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,"},
		    {"animation key of three keys given two", "   2;\n   2;\n   0;3;",
		     "   2;\n   3;\n   0;3;"},
		    {"animation key of type 5", "   2;\n   2;\n   0;3;", "   5;\n   2;\n   0;3;"},
		    {"position key of four numbers", "10;3;1.0,0.0,0.0;;;", "10;4;1.0,0.0,0.0;;;"},
		};
		for (const auto& c : cases)
			EXPECT_NE(nullptr, check(edited(c.from, c.to))) << c.what;
		// Skin weights on a mesh without faces: the engine looks the vertex up among the
		// faces' vertices, of which there are none.
		const std::string faceless =
		    "xof 0302txt 0032\nMesh Empty {\n 1;\n 0.0;0.0;0.0;;\n 0;;\n SkinWeights {\n  "
		    "\"Root\";\n  1;\n  0;\n  1.0;\n  1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,"
		    "0.0,0.0,1.0;;\n }\n}\n";
		EXPECT_NE(nullptr, check(faceless));
	}
} // namespace
