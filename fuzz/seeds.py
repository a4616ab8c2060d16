#!/usr/bin/env python3
"""Writes the fuzz corpora's seeds into fuzz/corpus/<target>/: the engine's sample media
(Debian's libirrlicht-doc), the library's own media from a build tree, and small files made here
for layouts those lack. Run once by hand; the corpora are kept in the repository."""
import gzip
import os
import shutil
import struct
import sys

ROOT = os.path.dirname(os.path.abspath(__file__))
MEDIA = "/usr/share/doc/libirrlicht-dev/media"
BUILD_MEDIA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "..", "build", "media")


def put(target, name, data):
    folder = os.path.join(ROOT, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def media(target, name):
    for path, opener in ((os.path.join(MEDIA, name), open),
                         (os.path.join(MEDIA, name + ".gz"), gzip.open),
                         (os.path.join(BUILD_MEDIA, name), open)):
        if os.path.exists(path):
            with opener(path, "rb") as f:
                put(target, name.lower(), f.read())
            return


def rle_tga():
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 10, 0, 0, 0, 0, 0, 8, 8, 24, 0)
    runs = b"".join(bytes([0x80 | 15, r * 60, 40, 200]) for r in range(4))
    return header + runs


def rle_bmp():
    palette = bytes(1024)
    rows = b"".join(bytes([4, r, 0, 0]) for r in range(4)) + bytes([0, 1])
    offset = 54 + len(palette)
    header = b"BM" + struct.pack("<IHHI", offset + len(rows), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, 4, 4, 1, 8, 1, len(rows), 0, 0, 256, 0)
    return header + info + palette + rows


def small_md2():
    vertices, texcoords, triangles, frames = 3, 3, 1, 2
    frame_size = 40 + 4 * vertices
    offsets = [68, 68 + 64, 68 + 64 + 4 * texcoords]
    offsets.append(offsets[2] + 12 * triangles)            # frames
    end = offsets[3] + frame_size * frames
    header = struct.pack("<4s16i", b"IDP2", 8, 8, 8, frame_size, 1, vertices, texcoords,
                         triangles, 0, frames, offsets[0], offsets[1], offsets[2], offsets[3],
                         end, end)
    skin = b"skin.pcx".ljust(64, b"\0")
    st = struct.pack("<6h", 0, 0, 7, 0, 0, 7)
    tri = struct.pack("<6H", 0, 1, 2, 0, 1, 2)
    body = b""
    for f in range(frames):
        body += struct.pack("<6f", 1, 1, 1, 0, 0, f) + (b"stand%02d" % f).ljust(16, b"\0")
        body += bytes([0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0])
    return header + skin + st + tri + body


def psd():
    header = b"8BPS" + struct.pack(">H6sHIIHH", 1, bytes(6), 3, 2, 4, 8, 3)
    counts = struct.pack(">6H", *([5] * 6))
    rows = bytes([3, 10, 20, 30, 40]) * 6
    return header + struct.pack(">III", 0, 0, 0) + struct.pack(">H", 1) + counts + rows


def wal():
    return b"wall".ljust(32, b"\0") + struct.pack("<6I", 8, 8, 100, 164, 180, 184) + bytes(44) \
        + bytes(range(64)) + bytes(20)


def md3():
    header = b"IDP3" + struct.pack("<i", 15) + bytes(68) + struct.pack("<8i", 1, 0, 1, 0, 108, 108,
                                                                     108, 344)
    surface = b"IDP3" + bytes(68) + struct.pack("<9i", 1, 1, 3, 1, 108, 120, 188, 212, 236)
    surface += struct.pack("<3i", 0, 1, 2) + b"skin".ljust(64, b"\0") + struct.pack("<i", 0)
    surface += struct.pack("<6f", 0, 0, 1, 0, 0, 1)
    surface += b"".join(struct.pack("<3h2B", v * 64, 0, 0, 0, 0) for v in range(3))
    return header + surface


def mdl():
    fields = {140: 1, 144: 244, 164: 1, 168: 356, 172: 1, 176: 544, 180: 1, 184: 648, 188: 728,
              192: 1, 196: 1, 200: 1497, 204: 1, 208: 1499}
    header = bytearray(b"IDST" + struct.pack("<i", 10) + b"tiny".ljust(64, b"\0") + bytes(244 - 72))
    for at, value in fields.items():
        struct.pack_into("<I", header, at, value)
    bone = b"root".ljust(32, b"\0") + struct.pack("<2i6i12f", -1, 0, *([-1] * 6), *([0.0] * 12))
    seq = bytearray(176)
    struct.pack_into("<i", seq, 56, 1)
    struct.pack_into("<ii", seq, 120, 1, 532)
    anims = bytes(12)
    group = bytes(104)
    texture = b"skin".ljust(64, b"\0") + struct.pack("<4i", 0, 1, 1, 728) + bytes([1]) + bytes(768)
    skins = struct.pack("<H", 0)
    body = b"body".ljust(64, b"\0") + struct.pack("<3I", 1, 1, 1575)
    model = b"model".ljust(64, b"\0") + struct.pack("<if10I", 0, 1.0, 0, 1687, 0, 1687, 1687, 0,
                                                     1687, 1687, 0, 1687)
    return bytes(header) + bone + bytes(seq) + anims + group + texture + skins + body + model


def bsp():
    lumps = [(0, 0)] * 17
    shaders = b"textures/wall".ljust(64, b"\0") + bytes(8)
    vertices = b"".join(struct.pack("<10f4B", x, y, 0, 0, 0, 0, 0, 0, 0, 1, 255, 255, 255, 255)
                        for x, y in ((0, 0), (64, 0), (0, 64)))
    meshverts = struct.pack("<3i", 0, 1, 2)
    face = struct.pack("<8i4i12f2i", 0, -1, 1, 0, 3, 0, 3, -1, 0, 0, 0, 0, *([0.0] * 12), 0, 0)
    model = struct.pack("<6f4i", 0, 0, 0, 64, 64, 0, 0, 1, 0, 0)
    body = b""
    at = 144
    for index, data in ((1, shaders), (10, vertices), (11, meshverts), (13, face), (7, model)):
        lumps[index] = (at + len(body), len(data))
        body += data
    lumps = [(o if l else 144, l) for o, l in lumps]
    return b"IBSP" + struct.pack("<i", 0x2e) + b"".join(struct.pack("<2i", *l) for l in lumps) + body


TINY_X = (b"xof 0302txt 0032\nMesh tri {\n 3;\n 0.0;0.0;0.0;,\n 1.0;0.0;0.0;,\n 0.0;1.0;0.0;;\n"
          b" 1;\n 3;0,1,2;;\n}\n")

TINY_IRRMESH = (b'<?xml version="1.0"?>\n<mesh xmlns="http://irrlicht.sourceforge.net/IRRMESH_09_2007"'
                b' version="1.0">\n<buffer>\n<material>\n</material>\n<vertices type="standard" '
                b'vertexCount="3">\n0 0 0 0 0 1 FFFFFFFF 0 0\n1 0 0 0 0 1 FFFFFFFF 1 0\n'
                b'0 1 0 0 0 1 FFFFFFFF 0 1\n</vertices>\n<indices indexCount="3">\n0 1 2\n'
                b'</indices>\n</buffer>\n</mesh>\n')


def stl():
    return bytes(80) + struct.pack("<I", 1) + struct.pack("<12fH", 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1,
                                                          0, 0)


def zip_stored(name, content):
    local = struct.pack("<IHHHHHIIIHH", 0x04034b50, 10, 0, 0, 0, 0, 0, len(content), len(content),
                        len(name), 0) + name + content
    central = struct.pack("<IHHHHHHIIIHHHHHII", 0x02014b50, 20, 10, 0, 0, 0, 0, 0, len(content),
                          len(content), len(name), 0, 0, 0, 0, 0, 0) + name
    end = struct.pack("<IHHHHIIH", 0x06054b50, 0, 0, 1, 1, len(central), len(local), 0)
    return local + central + end


def new_kinds():
    media("jpg", "irrlichtlogo.jpg")
    media("png", "zip.png")
    put("psd", "rle.psd", psd())
    put("wal", "small.wal", wal())
    put("md3", "small.md3", md3())
    put("mdl", "tiny.mdl", mdl())
    put("bsp", "tiny.bsp", bsp())
    put("x", "tri.x", TINY_X)
    put("stl", "tri.stl", stl())
    put("irrmesh", "tri.irrmesh", TINY_IRRMESH)
    put("zip", "stored.zip", zip_stored(b"cube.obj", CUBE_OBJ))
    put("gz", "cube.obj.gz", gzip.compress(CUBE_OBJ, mtime=0))


CUBE_OBJ = (b"v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0 0\nvt 1 1\nvn 0 0 1\n"
            b"f 1/1/1 2/2/1 3/2/1\nf 1 3 -1\n")

def sound_seeds():
    """Short files of each container libsndfile reads (written by it, through python3-soundfile),
    and a picture under a sound's name."""
    import io
    import math
    import soundfile
    tone = [[0.5 * math.sin(2 * math.pi * 440 * i / 8000), 0.25] for i in range(400)]
    for name, fmt, subtype, channels in (("mono.wav", "WAV", "PCM_16", 1),
                                         ("stereo.wav", "WAV", "FLOAT", 2),
                                         ("mono.flac", "FLAC", "PCM_16", 1),
                                         ("mono.ogg", "OGG", "VORBIS", 1),
                                         ("stereo.aiff", "AIFF", "PCM_24", 2)):
        out = io.BytesIO()
        data = [row[:channels] if channels > 1 else row[0] for row in tone]
        soundfile.write(out, data, 8000, format=fmt, subtype=subtype)
        put("sound", name, out.getvalue())
    put("sound", "picture.ogg", b"\x89PNG\r\n\x1a\n\0\0\0\rIHDR" + bytes(64))


if __name__ == "__main__":
    for name in ("irrlichtlogo.BMP", "fireball.bmp", "2d_keyed.bmp"):
        media("bmp", name)
    put("bmp", "rle8.bmp", rle_bmp())
    for name in ("irrlichtlogoalpha.tga", "ParticleGrey.tga"):
        media("tga", name)
    put("tga", "rle.tga", rle_tga())
    media("pcx", "zumlin.pcx")
    put("md2", "small.md2", small_md2())
    media("3ds", "room.3ds")
    media("b3d", "ninja.b3d")
    put("obj", "cube.obj", CUBE_OBJ)
    media("irr", "example.irr")
    put("maps", "flat", bytes([0, 16, 16, 17, 0, 0, 0, 3]) + bytes(range(256)) * 4)
    put("maps", "raw16", bytes([1, 16]) + bytes(range(256)) * 2)
    put("maps", "zone", bytes([2]) + rle_bmp())
    put("createmesh", "triangle", struct.pack("<ii", 3, 3) + bytes(36 * 3) + struct.pack("<3H", 0, 1, 2))
    sound_seeds()
    new_kinds()
    put("utf16", "pair", "Grüße 😀".encode("utf-16-le") + b"\x00\xd8A\x00")
