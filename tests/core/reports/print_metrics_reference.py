#!/usr/bin/env python3
"""Reference widths and line heights for the report tests, read straight from the Liberation
Sans font files (the fonts reports print Arial with): advance widths from hmtx through the
format 4 cmap, line height from hhea (ascent + descent + line gap), all scaled by
points * 20 / unitsPerEm. No kerning, no hinting.

    python3 print_metrics_reference.py
"""
import struct

FONTS = {
    False: "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    True: "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
}


class Font:
    def __init__(self, path):
        self.data = open(path, "rb").read()
        count = struct.unpack(">H", self.data[4:6])[0]
        self.tables = {}
        for i in range(count):
            tag, _, offset, length = struct.unpack(">4sIII", self.data[12 + 16 * i: 28 + 16 * i])
            self.tables[tag.decode()] = (offset, length)
        head = self.tables["head"][0]
        self.units_per_em = struct.unpack(">H", self.data[head + 18: head + 20])[0]
        hhea = self.tables["hhea"][0]
        self.ascent, self.descent, self.line_gap = struct.unpack(">hhh", self.data[hhea + 4: hhea + 10])
        self.metric_count = struct.unpack(">H", self.data[hhea + 34: hhea + 36])[0]
        self.cmap = self._cmap4()

    def _cmap4(self):
        base = self.tables["cmap"][0]
        count = struct.unpack(">H", self.data[base + 2: base + 4])[0]
        for i in range(count):
            platform, encoding, offset = struct.unpack(">HHI", self.data[base + 4 + 8 * i: base + 12 + 8 * i])
            if platform == 3 and encoding == 1:
                return base + offset
        raise ValueError("no Unicode BMP cmap")

    def glyph(self, char):
        sub = self.cmap
        segs = struct.unpack(">H", self.data[sub + 6: sub + 8])[0] // 2
        ends = sub + 14
        starts = ends + 2 * segs + 2
        deltas = starts + 2 * segs
        ranges = deltas + 2 * segs
        code = ord(char)
        for s in range(segs):
            end = struct.unpack(">H", self.data[ends + 2 * s: ends + 2 * s + 2])[0]
            if code > end:
                continue
            start = struct.unpack(">H", self.data[starts + 2 * s: starts + 2 * s + 2])[0]
            if code < start:
                return 0
            delta = struct.unpack(">h", self.data[deltas + 2 * s: deltas + 2 * s + 2])[0]
            roff = struct.unpack(">H", self.data[ranges + 2 * s: ranges + 2 * s + 2])[0]
            if roff == 0:
                return (code + delta) & 0xFFFF
            at = ranges + 2 * s + roff + 2 * (code - start)
            g = struct.unpack(">H", self.data[at: at + 2])[0]
            return (g + delta) & 0xFFFF if g else 0
        return 0

    def advance(self, glyph):
        hmtx = self.tables["hmtx"][0]
        glyph = min(glyph, self.metric_count - 1)
        return struct.unpack(">H", self.data[hmtx + 4 * glyph: hmtx + 4 * glyph + 2])[0]

    def width(self, text, points):
        return sum(self.advance(self.glyph(c)) for c in text) * points * 20 / self.units_per_em

    def line_height(self, points):
        return (self.ascent - self.descent + self.line_gap) * points * 20 / self.units_per_em


def main():
    regular, bold = Font(FONTS[False]), Font(FONTS[True])
    for points in (8, 10, 12, 14):
        print(f"line height {points} pt: {regular.line_height(points)!r} (bold {bold.line_height(points)!r})")
    samples = [
        ("0", 8, False), (" ", 8, False), ("Arial", 8, False), ("Arial", 8, True),
        ("Acme Heating & Cooling", 14, True), ("12 Main St    Springfield, IL    62701", 8, False),
        ("Phone: 555-0100    Fax: 555-0101    E-mail: office@acme.test", 8, False),
        ("Lic. 4471", 8, False), ("Heat Load Summary Report for Smith", 12, True),
        ("Disclaimer", 8, True), ("Prepared 3/9/2026 using Hestwick Kelvoran - Version 1.01", 8, False),
        ("Cooling", 8, True), (" 12 ", 8, False),
    ]
    for text, points, is_bold in samples:
        font = bold if is_bold else regular
        print(f"{text!r} {points} pt {'bold' if is_bold else 'regular'}: {font.width(text, points)!r}")


if __name__ == "__main__":
    main()
