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
    put("utf16", "pair", "Grüße 😀".encode("utf-16-le") + b"\x00\xd8A\x00")
