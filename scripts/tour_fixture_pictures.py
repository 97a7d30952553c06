# Writes plain pictures in the sizes the second salon's tests use (tests/second_salon), so its walk
# in the tour can reach the shower icon and turn the strip's pages without real art:
#   scripts/tour_fixture_pictures.py FOLDER
import struct, zlib, sys, os
def png(path, w, h, rgba=(150, 110, 80, 255)):
    raw = b''.join(b'\x00' + bytes(rgba) * w for _ in range(h))
    def chunk(t, d): return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0)) + chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b'')
    open(path, 'wb').write(data)
out = sys.argv[1]
os.makedirs(out, exist_ok=True)
sizes = {
    'INDpanel.png': (768, 560), 'INDpanel_shampoo.png': (100, 100), 'INDpanel_comb.png': (100, 100),
    'INDpanel_hair_dryer.png': (100, 100), 'INDpanel_scissor.png': (100, 100), 'INDpanel_oil.png': (100, 100),
    'INDpanel_trimmer.png': (100, 100), 'INDpanel_curly.png': (100, 100), 'INDpanel_hair_starter.png': (100, 100),
    'INDpanel_colour_bottle.png': (100, 100), 'INDpanel_towel.png': (100, 100), 'INDpanel_shower.png': (100, 300),
    'hide_dot.png': (4, 4), 'hide_dot_large.png': (60, 60), 'Def_hair_stright_Gray_1.png': (6, 300),
    '1.India.png': (420, 320), 'INDchar1_face.png': (360, 440), 'INDface_shower.png': (200, 500),
    'INDface_towel.png': (120, 120), 'INDcolour_bottle.png': (158, 200), 'INDcolour_bottle_cap.png': (158, 200),
    'INDshampoo_bubble.png': (30, 30), 'INDwater_drop_1.png': (20, 20),
}
for name, (w, h) in sizes.items():
    png(os.path.join(out, name), w, h, (200, 200, 200, 255) if name.startswith('Def_') else (150, 110, 80, 255))
