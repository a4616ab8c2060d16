// Runs a fuzz target's entry point over the files (or every file of the folders) named on the
// command line, so the kept corpora replay in the ordinary test suite, with any compiler and
// without libFuzzer.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv)
{
	std::vector<std::filesystem::path> inputs;
	for (int i = 1; i < argc; ++i)
		if (std::filesystem::is_directory(argv[i]))
			for (const auto& entry : std::filesystem::directory_iterator(argv[i]))
				inputs.push_back(entry.path());
		else
			inputs.push_back(argv[i]);
	for (const auto& path : inputs)
	{
		std::ifstream in(path, std::ios::binary);
		const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
		                              std::istreambuf_iterator<char>());
		LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
	}
	std::printf("%zu inputs replayed\n", inputs.size());
	return inputs.empty() ? 1 : 0;
}
