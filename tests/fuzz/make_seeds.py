#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpus (corpus/<target>/): a few small, valid inputs of each
kind, so the fuzzer starts from files that reach deep into each parser. Run from anywhere;
the output is committed, and running it again gives the same bytes. The MP3 seeds are the
audio tests' committed fixtures (tests/audio/fixtures), whole and altered."""
import base64
import gzip
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


ADAM7 = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]


def png(width, height, depth, colour, rows, extra=b"", interlace=0, pixel_bytes=0):
    """rows: whole rows of packed samples; an interlaced picture (8-bit samples only) needs
    pixel_bytes to cut them into its seven passes."""
    header = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, interlace)
    if interlace:
        passes = []
        for x0, y0, dx, dy in ADAM7:
            for y in range(y0, height, dy):
                line = b"".join(rows[y][x * pixel_bytes:(x + 1) * pixel_bytes] for x in range(x0, width, dx))
                if line:
                    passes.append(line)
        rows = passes
    raw = b"".join(b"\0" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + extra + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


RGBA_2x2 = png(2, 2, 8, 6, [bytes([255, 0, 0, 255, 0, 255, 0, 128]), bytes([0, 0, 255, 0, 255, 255, 255, 255])])
PALETTE_3x1 = png(3, 1, 8, 3, [bytes([0, 1, 2])], chunk(b"PLTE", bytes([255, 0, 0, 0, 255, 0, 0, 0, 255])) +
                  chunk(b"tRNS", bytes([255, 0])))
GREY_1BIT_9x2 = png(9, 2, 1, 0, [bytes([0b10101010, 0b10000000]), bytes([0b01010101, 0])])
RGB16_1x1 = png(1, 1, 16, 2, [bytes([1, 2, 3, 4, 5, 6])])
GREY_ALPHA_INTERLACED_3x3 = png(3, 3, 8, 4, [bytes([10, 255, 20, 128, 30, 0])] * 3, interlace=1, pixel_bytes=2)

write("png", "rgba_2x2.png", RGBA_2x2)
write("png", "palette_3x1.png", PALETTE_3x1)
write("png", "grey_1bit_9x2.png", GREY_1BIT_9x2)
write("png", "rgb16_1x1.png", RGB16_1x1)
write("png", "grey_alpha_interlaced_3x3.png", GREY_ALPHA_INTERLACED_3x3)
# Chunks the decoder skips: text of each kind, and one declaring nearly 2 GB in a 44-byte file,
# which must not cost that much memory.
write("png", "text_chunks_1x1.png",
      png(1, 1, 8, 6, [bytes([9, 8, 7, 255])], chunk(b"tEXt", b"Title\0one") +
          chunk(b"zTXt", b"Note\0\0" + zlib.compress(b"two", 9)) + chunk(b"iTXt", b"Who\0\0\0en\0\0three")))
write("png", "huge_text_chunk_1x1.png",
      b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 1, 1, 8, 6, 0, 0, 0)) +
      struct.pack(">I", 2000000000) + b"tEXtabc")


def plist(entries):
    body = "".join("\t<key>%s</key>\n\t%s\n" % (k, v) for k, v in entries)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
            '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
            '<plist version="1.0">\n<dict>\n%s</dict>\n</plist>\n' % body).encode()


def real(v):
    return "<real>%s</real>" % v


def integer(v):
    return "<integer>%d</integer>" % v


GRAVITY = [("maxParticles", integer(40)), ("duration", real(-1)), ("emitterType", integer(0)),
           ("particleLifespan", real(1.5)), ("particleLifespanVariance", real(0.5)), ("angle", real(90)),
           ("angleVariance", real(30)), ("speed", real(120)), ("speedVariance", real(20)),
           ("gravityx", real(0)), ("gravityy", real(-50)), ("radialAcceleration", real(5)),
           ("tangentialAcceleration", real(-3)), ("startParticleSize", real(24)),
           ("finishParticleSize", real(4)), ("startColorRed", real(1)), ("startColorGreen", real(0.4)),
           ("startColorBlue", real(0.7)), ("startColorAlpha", real(1)), ("finishColorAlpha", real(0)),
           ("rotationStart", real(0)), ("rotationEnd", real(360)), ("blendFuncSource", integer(770)),
           ("blendFuncDestination", integer(1)), ("sourcePositionx", real(160)),
           ("sourcePositiony", real(240)), ("sourcePositionVariancex", real(8))]
RADIUS = [("maxParticles", integer(12)), ("duration", real(2)), ("emitterType", integer(1)),
          ("particleLifespan", real(0.8)), ("maxRadius", real(60)), ("maxRadiusVariance", real(5)),
          ("minRadius", real(-1)), ("rotatePerSecond", real(180)), ("rotatePerSecondVariance", real(20)),
          ("startParticleSize", real(10)), ("finishParticleSize", real(-1))]
picture = base64.b64encode(gzip.compress(RGBA_2x2, mtime=0)).decode()
EMBEDDED = GRAVITY[:6] + [("textureFileName", "<string>star.png</string>"),
                          ("textureImageData", "<string>%s</string>" % picture)]
ZLIB_DATA = RADIUS[:4] + [("textureImageData", "<data>%s</data>" % base64.b64encode(zlib.compress(PALETTE_3x1)).decode())]

write("particle", "gravity.plist", plist(GRAVITY))
write("particle", "radius.plist", plist(RADIUS))
write("particle", "embedded_gzip.plist", plist(EMBEDDED))
write("particle", "embedded_zlib_data.plist", plist(ZLIB_DATA))


def settings(entries):
    out = b"lumesca-settings 1\n"
    for kind, key, text in entries:
        out += b"%s %d %s %d %s\n" % (kind, len(key), key, len(text), text)
    return out + b"end %d %08x\n" % (len(entries), zlib.crc32(out))


write("settings", "empty.store", settings([]))
write("settings", "typical.store", settings([(b"b", b"FirstLaunch", b"1"), (b"i", b"Selected_Girl", b"3"),
                                             (b"f", b"Volume", b"0.75"), (b"s", b"Name", b"two words\nand a line")]))
write("settings", "odd_numbers.store", settings([(b"f", b"tiny", b"1e-45"), (b"f", b"big", b"3.4028235e+38"),
                                                 (b"i", b"low", b"-2147483648")]))

write("script", "title.script", b"wait 1\ntap 389 201\nframes 30\nevents\ndump\n")
write("script", "touches.script", b"down 136 730 2\nmove 140 728 2\nup 140 728 2\ncancel 1 1\nback\nevents\n")
write("script", "host.script", b"pause\nresume\nsurface 384x512\ncallback ScaleMyView\n"
                                b"callback saveShareCallback\nsettings\nglobals\necho hello # a comment\n")
write("script", "screens.script", b"open HairSalon\nframes 2\nopen HelloWorld\nset music 0\nframes 1\ndump\n")


def fixture(name):
    with open(os.path.join(HERE, "..", "audio", "fixtures", name), "rb") as f:
        return f.read()


TONE = fixture("tone.mp3")
write("mp3", "tone_44k_mono.mp3", TONE)
write("mp3", "click_44k_mono.mp3", fixture("click.mp3"))
write("mp3", "stereo_22k.mp3", fixture("stereo22k.mp3"))
write("mp3", "tone_cut_short.mp3", TONE[:len(TONE) * 2 // 3 + 17])
info = TONE.find(b"Info")
write("mp3", "tone_huge_count.mp3", TONE[:info + 8] + b"\x7f\xff\xff\xff" + TONE[info + 12:])
# An ID3 tag of 16 bytes, synch-safe size, in front of the tone.
write("mp3", "tone_after_tag.mp3", b"ID3\x04\x00\x00\x00\x00\x00\x10" + bytes(16) + TONE)

