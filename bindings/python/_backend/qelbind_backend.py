"""The package's own PEP 517 build backend: writes the wheel (and an sdist) with the standard
library alone, so that `pip install --no-index bindings/python` works offline with any CPython
>= 3.8, with or without setuptools and wheel, and writes nothing into the source tree."""
import base64
import hashlib
import json
import os
import sys
import tarfile
import zipfile

# The import that loaded this module cached its bytecode beside it; the source tree stays as it
# was.
try:
    if __cached__ and os.path.exists(__cached__):
        os.remove(__cached__)
        os.rmdir(os.path.dirname(__cached__))
except OSError:
    pass

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
NAME = "qelbind"
# What the wheel carries from the package folder (a library copied beside it too).
KINDS = (".py", ".pyi", ".json", "py.typed")


def version():
    with open(os.path.join(HERE, NAME, "qelbind.json"), encoding="utf-8") as f:
        for c in json.load(f)["constants"]:
            if c["name"] == "QEL_VERSION_STRING":
                return c["value"]
    raise RuntimeError("qelbind.json names no QEL_VERSION_STRING")


def metadata():
    with open(os.path.join(HERE, "README.md"), encoding="utf-8") as f:
        readme = f.read()
    return ("Metadata-Version: 2.1\nName: %s\nVersion: %s\n"
            "Summary: Python bindings for Qelbind, a flat C interface to the Irrlicht 3D engine\n"
            "License: zlib\nRequires-Python: >=3.8\nProvides-Extra: fast\nRequires-Dist: cffi; "
            "extra == \"fast\"\nDescription-Content-Type: text/markdown\n\n%s"
            % (NAME, version(), readme))


def package_files():
    root = os.path.join(HERE, NAME)
    for entry in sorted(os.listdir(root)):
        path = os.path.join(root, entry)
        if os.path.isfile(path) and (entry.endswith(KINDS) or ".so." in entry):
            yield path, "%s/%s" % (NAME, entry)


def _record_line(arcname, data):
    digest = base64.urlsafe_b64encode(hashlib.sha256(data).digest()).rstrip(b"=").decode()
    return "%s,sha256=%s,%d" % (arcname, digest, len(data))


def _dist_info():
    return "%s-%s.dist-info" % (NAME, version())


def _write_wheel(wheel_directory, editable=False):
    info = _dist_info()
    wheel_name = "%s-%s-py3-none-any.whl" % (NAME, version())
    records = []
    with zipfile.ZipFile(os.path.join(wheel_directory, wheel_name), "w",
                         zipfile.ZIP_DEFLATED) as wheel:
        def add(arcname, data):
            wheel.writestr(zipfile.ZipInfo(arcname, (1980, 1, 1, 0, 0, 0)), data)
            records.append(_record_line(arcname, data))

        if editable:
            add("%s.pth" % NAME, (HERE + "\n").encode())
        else:
            for path, arcname in package_files():
                with open(path, "rb") as f:
                    add(arcname, f.read())
        add(info + "/METADATA", metadata().encode("utf-8"))
        add(info + "/WHEEL", b"Wheel-Version: 1.0\nGenerator: qelbind_backend\n"
                             b"Root-Is-Purelib: true\nTag: py3-none-any\n")
        add(info + "/top_level.txt", (NAME + "\n").encode())
        records.append(info + "/RECORD,,")
        wheel.writestr(zipfile.ZipInfo(info + "/RECORD", (1980, 1, 1, 0, 0, 0)),
                       "\n".join(records) + "\n")
    return wheel_name


def get_requires_for_build_wheel(config_settings=None):
    return []


def get_requires_for_build_sdist(config_settings=None):
    return []


def get_requires_for_build_editable(config_settings=None):
    return []


def prepare_metadata_for_build_wheel(metadata_directory, config_settings=None):
    info = os.path.join(metadata_directory, _dist_info())
    os.makedirs(info, exist_ok=True)
    with open(os.path.join(info, "METADATA"), "w", encoding="utf-8") as f:
        f.write(metadata())
    return _dist_info()


prepare_metadata_for_build_editable = prepare_metadata_for_build_wheel


def build_wheel(wheel_directory, config_settings=None, metadata_directory=None):
    return _write_wheel(wheel_directory)


def build_editable(wheel_directory, config_settings=None, metadata_directory=None):
    return _write_wheel(wheel_directory, editable=True)


def build_sdist(sdist_directory, config_settings=None):
    base = "%s-%s" % (NAME, version())
    name = base + ".tar.gz"
    with tarfile.open(os.path.join(sdist_directory, name), "w:gz", format=tarfile.PAX_FORMAT) as tar:
        def add(path, arcname):
            tar.add(path, arcname="%s/%s" % (base, arcname), recursive=False)

        for entry in ("pyproject.toml", "README.md"):
            add(os.path.join(HERE, entry), entry)
        add(os.path.join(HERE, "_backend", "qelbind_backend.py"), "_backend/qelbind_backend.py")
        for path, arcname in package_files():
            add(path, arcname)
        info = tarfile.TarInfo("%s/PKG-INFO" % base)
        data = metadata().encode("utf-8")
        info.size = len(data)
        import io
        tar.addfile(info, io.BytesIO(data))
    return name


if __name__ == "__main__":  # python3 _backend/qelbind_backend.py DIR: a wheel into DIR
    print(build_wheel(sys.argv[1] if len(sys.argv) > 1 else "."))
