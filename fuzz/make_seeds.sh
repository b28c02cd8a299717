#!/usr/bin/env bash
# Rebuilds the seed corpora in fuzz/corpus/: 8-bit pictures written by ImageMagick and netpbm,
# files written by our own tilekit, and the golden files of tests/data. Needs a built tilekit
# (TILEKIT=path, default build/tilekit/tilekit), ImageMagick's convert and netpbm.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
tilekit=${TILEKIT:-$top/build/tilekit/tilekit}
corpus=$top/fuzz/corpus
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -rf "$corpus"
mkdir -p "$corpus"/{picture_pcx,picture_bmp,picture_bmp_rle,tile_file,tile_round_trip,tile_format_file,tile_merge,map_format_file,map_file,map_round_trip,option_parser}

# Pictures: a 24 x 16 source with 40 colours, quantised to 8 bits by each program.
convert -size 24x16 gradient:red-blue -colors 40 "$work/src.ppm"
convert -size 8x8 xc:green "$work/flat.ppm"
convert "$work/src.ppm" -type palette "PCX:$corpus/picture_pcx/imagemagick_rle.pcx"
convert "$work/flat.ppm" -type palette "PCX:$corpus/picture_pcx/imagemagick_flat.pcx"
ppmtopcx -8bit "$work/src.ppm" > "$corpus/picture_pcx/netpbm_8bit.pcx" 2>/dev/null
convert "$work/src.ppm" -type palette "BMP3:$corpus/picture_bmp/imagemagick_bmp3.bmp"
convert "$work/src.ppm" -type palette "BMP:$corpus/picture_bmp/imagemagick_v5.bmp"
convert "$work/src.ppm" -type palette -compress RLE "BMP3:$corpus/picture_bmp/imagemagick_rle8.bmp"
ppmtobmp -bpp 8 "$work/src.ppm" > "$corpus/picture_bmp/netpbm_8bit.bmp" 2>/dev/null
ppmtobmp -os2 -bpp 8 "$work/flat.ppm" > "$corpus/picture_bmp/netpbm_os2.bmp" 2>/dev/null
cp "$top"/tests/data/pictures/*.pcx "$corpus/picture_pcx/"
cp "$top"/tests/data/pictures/*.bmp "$corpus/picture_bmp/"

# Run-length BMPs: ImageMagick's (RLE8 only; it never writes RLE4), the golden ones (GIMP's
# RLE4 among them) and, as BMP files of 4 x 2 pixels, each escape code and each way a stream
# goes wrong.
rle=$corpus/picture_bmp_rle
convert "$work/src.ppm" -type palette -compress RLE "BMP3:$rle/imagemagick_rle8.bmp"
convert "$work/src.ppm" -type palette -compress RLE "BMP:$rle/imagemagick_rle8_v5.bmp"
convert "$work/flat.ppm" -type palette -compress RLE "BMP3:$rle/imagemagick_rle8_flat.bmp"
cp "$top"/tests/data/pictures/*rle*.bmp "$rle/"
python3 - "$rle" <<'PY'
import struct, sys
streams = {
    "runs": (8, "02050206000004070000 0001"), "absolute": (8, "00030102030001040001"),
    "delta": (8, "01090002020101080001"), "early_end": (8, "02030001"),
    "top_down": (-8, "02050000010600 01"), "rle4_runs": (4, "03120000043400 01"),
    "rle4_absolute": (4, "0005123450000001"), "run_past_row": (8, "05010001"),
    "delta_past_picture": (8, "000200020001"), "cut_short": (8, "040500000406"),
    "absolute_past_data": (8, "0004010203"),
}
for name, (bits, hexdata) in streams.items():
    data = bytes.fromhex(hexdata.replace(" ", ""))
    height = -2 if bits < 0 else 2
    bits = abs(bits)
    header = struct.pack("<2sIHHIIiiHHIIiiII", b"BM", 54 + len(data), 0, 0, 54, 40, 4, height,
                         1, bits, 1 if bits == 8 else 2, len(data), 0, 0, 0, 0)
    open(f"{sys.argv[1]}/fixture_{name}.bmp", "wb").write(header + data)
PY

# Tile files from our writer in several layouts, and the golden ones.
pic="$corpus/picture_bmp/netpbm_8bit.bmp"
"$tilekit" import "$pic" --tile 8x8 -o "$work/default.til"
"$tilekit" import "$pic" --tile 8x4 --attr-bytes 2 --header "TS" \
  --layout SizeWord,CountDword,TileAttrData,PaletteQuad -o "$work/quad.til"
"$tilekit" import "$pic" --tile 4x4 --attr-bytes 4 \
  --layout PaletteRgb,SizeDword,CountByte,AttrData,TileData -o "$work/palette_first.til"
cp "$top"/tests/data/*.til "$top"/tests/data/*.tfx "$work/"

# One length byte, the first part, then the rest: how the two-file targets take their input.
pair() { { printf "\\$(printf '%03o' "$(stat -c %s "$1")")"; cat "$1" "$2"; } > "$3"; }
for til in "$work"/*.til; do
  name=$(basename "$til" .til)
  cp "$work/$name.tfx" "$corpus/tile_format_file/$name.tfx"
  pair "$work/$name.tfx" "$til" "$corpus/tile_file/$name"
  cp "$corpus/tile_file/$name" "$corpus/tile_round_trip/$name"
  # editor, format file present, user agrees; then 8 x 8 tiles with 1-byte attributes
  { printf '\006\010\010\001'; cat "$corpus/tile_file/$name"; } > "$corpus/tile_merge/$name"
done

# Maps from our writer and the golden ones.
"$tilekit" picture-map "$pic" --tile 8x8 -o "$work/picture.map"
"$tilekit" picture-map "$pic" --tile 4x4 --layout MapSizeWord,MapTileFile,MapCellsWord \
  --tile-layout SizeByte,CountWord,TileData,PaletteRgb -o "$work/words.map"
cp "$top"/tests/data/*.map "$top"/tests/data/*.mfx "$work/"
for map in "$work"/*.map; do
  name=$(basename "$map" .map)
  cp "$work/$name.mfx" "$corpus/map_format_file/$name.mfx"
  pair "$work/$name.mfx" "$map" "$corpus/map_file/$name"
  cp "$corpus/map_file/$name" "$corpus/map_round_trip/$name"
done

# Command lines: words separated by zero bytes.
words() { local out=$1; shift; printf '%s\0' "$@" | head -c -1 > "$corpus/option_parser/$out"; }
words info info a.til --json
words import import a.pcx b.bmp --tile 16x16 --layout SizeByte,CountWord,TileData --attr-bytes 2 --header 타일 -o out.til
words import_into import a.bmp --into set.til --palette-from a.bmp -o out.til
words merge merge a.til b.til -o c.til --layout SizeByte,CountWord,TileData --tile 8x8 --header-length 3
words relayout relayout a.til -o b.til --layout SizeWord,CountDword,TileAttrData,PaletteQuad --no-header
words tiles_bmp tiles-bmp a.til -o a.bmp
words map_bmp map-bmp a.map --tiles a.til -o a.bmp
words picture_map picture-map a.png --tile 8x8 -o a.map --layout MapSizeWord,MapTileFile,MapCellsWord --tile-layout SizeByte,CountWord,TileData
words from_tmx from-tmx level.tmx -o level.map --flatten --layout MapSizeWord,MapCellsWord,MapTileFile --tile-layout SizeByte,CountWord,TileData,PaletteQuad --attr-bytes 1
words to_tmx to-tmx level.map -o level.tmx --tiles level.til
words help --help
echo "seeds written to $corpus"

# Tiled maps: our maps through to-tmx, then the same layer in each encoding Tiled writes, with
# the tileset external and inline. Input: PNG and .tsx, each after two length bytes, then .tmx.
mkdir -p "$corpus/tmx_map"
"$tilekit" to-tmx "$top/tests/data/town.map" -o "$work/town.tmx"
python3 - "$work" "$corpus/tmx_map" <<'PY'
import base64, gzip, re, struct, sys, zlib
work, out = sys.argv[1:]
png = open(f"{work}/town.png", "rb").read()
tsx = open(f"{work}/town.tsx", "rb").read().replace(b"town.png", b"set.png")
tmx = open(f"{work}/town.tmx", "rb").read().decode().replace("town.tsx", "set.tsx")
csv = re.search(r'<data encoding="csv">(.*?)</data>', tmx, re.S)
gids = [int(g) for g in csv.group(1).replace("\n", "").split(",")]
raw = b"".join(struct.pack("<I", g) for g in gids)
def data(attrs, body):
    return tmx[:csv.start()] + f"<data{attrs}>{body}</data>" + tmx[csv.end():]
forms = {
    "csv": tmx,
    "xml": data("", "".join(f'<tile gid="{g}"/>' for g in gids)),
    "base64": data(' encoding="base64"', base64.b64encode(raw).decode()),
    "zlib": data(' encoding="base64" compression="zlib"', base64.b64encode(zlib.compress(raw)).decode()),
    "gzip": data(' encoding="base64" compression="gzip"', base64.b64encode(gzip.compress(raw)).decode()),
    "flipped": data("", "".join(f'<tile gid="{g | (0x80000000 if i % 2 else 0)}"/>' for i, g in enumerate(gids))),
}
inline = re.sub(r'<tileset firstgid="1" source="set.tsx"/>',
                lambda m: tsx.decode().split("?>", 1)[-1].strip().replace("<tileset ", '<tileset firstgid="1" ', 1), tmx)
forms["inline"] = inline
forms["two_layers"] = tmx.replace("</layer>", "</layer>\n" + tmx[tmx.index("<layer"):tmx.index("</layer>") + 8].replace('name="', 'name="top'), 1)
# Tiles larger than the cells and moved by an offset, drawn left-up: drawn into the cells.
forms["past_cells"] = re.sub(
    r'(<map[^>]*?) tilewidth="(\d+)" tileheight="(\d+)"',
    lambda m: f'{m.group(1)} tilewidth="{int(m.group(2)) // 2}" tileheight="{int(m.group(3)) // 2}"',
    tmx, count=1).replace('renderorder="right-down"', 'renderorder="left-up"')
tsxOf = {"past_cells": tsx.replace(b"<image", b'<tileoffset x="-3" y="2"/>\n <image', 1)}
for name, text in forms.items():
    own = tsxOf.get(name, tsx)
    with open(f"{out}/{name}", "wb") as f:
        f.write(struct.pack("<H", len(png)) + png + struct.pack("<H", len(own)) + own + text.encode())
PY
