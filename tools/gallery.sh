#!/usr/bin/env bash
# Runs every demo and example in a private X server under the frame clock (the same engine
# time whatever the machine's speed), saves each window to docs/gallery/NAME.png with a
# thumbnail in docs/gallery/thumbs/, and writes the README's gallery table between its
# gallery markers. The pictures are this script's output: regenerate them, never edit them.
#   tools/gallery.sh [build folder, default build]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" 2>/dev/null && pwd || echo "$root/build")
"$root/tools/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build"
out="$root/docs/gallery"
mkdir -p "$out/thumbs"

# name | folder it runs from (relative to the build) | source | window caption | frames | shows
programs=$(cat <<'LIST'
demo_hello_gui|.|demos/demo_hello_gui/main.c|Example 01: Hello World|50|"Hello World" as GUI text
demo_images_2d|.|demos/demo_images_2d/main.c|Example 02: 2D Images|50|five 2D images, one colour-keyed
demo_bitmap_fonts|.|demos/demo_bitmap_fonts/main.c|Example 03: Bitmap Fonts|50|a line of text in a bitmap font
demo_meshes_nodes|.|demos/demo_meshes_nodes/main.c|Example 04: 3D Models|50|an animated MD2 model
demo_skybox|.|demos/demo_skybox/main.c|Example 09: Skybox|50|a skybox around a first-person camera
demo_push_affector|.|demos/demo_push_affector/main.c|Example 74: Mushroom cloud|750|a mushroom cloud of particles
demo_gui_widgets|.|demos/demo_gui_widgets/main.c|Example 25: GUI Widgets|50|a settings window of GUI widgets
demo_sound_3d|.|demos/demo_sound_3d/main.c|Demo: Sound in 3D|400|a humming cube circling the camera, a bell, music ([spectrogram](docs/gallery/demo_sound_3d_spectrogram.png))
01_hello_world|examples/bin|examples/01_hello_world/main.c|Lesson 01|50|a model, a camera and GUI text
02_quake3_map|examples/bin|examples/02_quake3_map/main.c|Lesson 02|50|a Quake 3 level from its archive
03_movement|examples/bin|examples/03_movement/main.c|Lesson 03|50|animators and keys from the input queue
04_2d_graphics|examples/bin|examples/04_2d_graphics/main.c|Lesson 04|50|2D images tinted and scaled, fonts, a rectangle
05_collision|examples/bin|examples/05_collision/main.c|Lesson 05|50|collision response and picking
06_water_particles_shadows|examples/bin|examples/06_water_particles_shadows/main.c|Lesson 06|200|water, particles, a stencil shadow
07_shaders|examples/bin|examples/07_shaders/main.c|Lesson 07|50|GLSL shader materials
08_per_pixel_lighting|examples/bin|examples/08_per_pixel_lighting/main.c|Lesson 08|50|normal and parallax mapping
09_terrain|examples/bin|examples/09_terrain/main.c|Lesson 09|50|a heightmap terrain with a detail map
10_render_to_texture|examples/bin|examples/10_render_to_texture/main.c|Lesson 10|50|drawing into a texture
11_load_scene_file|examples/bin|examples/11_load_scene_file/main.c|Lesson 11|50|a scene loaded from an .irr file
12_mesh_handling|examples/bin|examples/12_mesh_handling/main.c|Lesson 12|50|a mesh built from plain arrays
13_split_screen|examples/bin|examples/13_split_screen/main.c|Lesson 13|50|four cameras in four viewports
14_occlusion_query|examples/bin|examples/14_occlusion_query/main.c|Lesson 14|50|a sphere an occlusion query skips
15_mouse_and_joystick|examples/bin|examples/15_mouse_and_joystick/main.c|Lesson 15|50|an arrow following the mouse
16_quake3_map_shader|examples/bin|examples/16_quake3_map_shader/main.c|Lesson 16|50|a Quake 3 level's shaders and player start
17_managed_lights|examples/bin|examples/17_managed_lights/main.c|Lesson 17|50|45 lights in 15 zones
18_quake3_explorer|examples/bin|examples/18_quake3_explorer/main.c|Lesson 18|50|a Quake 3 level explored by a player with a gun
19_material_viewer|examples/bin|examples/19_material_viewer/main.c|Lesson 19|50|materials and a light set by GUI controls
20_outdoor_scene|examples/bin|examples/20_outdoor_scene/main.c|Showcase 20|80|streamed tiles, grass, clouds, dusk sky, lens flare
21_planet|examples/bin|examples/21_planet/main.c|Showcase 21|50|a spherical terrain from orbit
22_affectors|examples/bin|examples/22_affectors/main.c|Showcase 22|100|colour morph, spline, switch-off and push affectors
23_billboard_forest|examples/bin|examples/23_billboard_forest/main.c|Showcase 23|20|a forest of billboard groups
24_wind_grass|examples/bin|examples/24_wind_grass/main.c|Showcase 24|50|wind-blown grass on a terrain
25_user_interface|examples/bin|examples/25_user_interface/main.c|Lesson 25|30|buttons, a slider, a list box and an edit box
26_mesh_viewer|examples/bin|examples/26_mesh_viewer/main.c|Lesson 26|30|a mesh viewer with menu bar, tool bar and message box
27_game_menu|examples/bin|examples/27_game_menu/main.c|Showcase 27|40|a game menu over its turning scene
28_sound_3d|examples/bin|examples/28_sound_3d/main.c|Showcase 28|50|flat and 3D voices, a node heard flying past, music
29_cursor_control|examples/bin|examples/29_cursor_control/main.c|Lesson 29|50|sprite banks, cursor icons and an animated sprite
LIST
)

export QEL_BUILD="$build" QEL_OUT="$out"
echo "$programs" | xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash -c '
  set -u
  while IFS="|" read -r name dir source caption frames shows; do
    done="$QEL_OUT/.$name.done"
    rm -f "$done"
    ( cd "$QEL_BUILD/$dir" &&
      QEL_CLOCK_FRAMES=$frames QEL_CLOCK_DONE="$done" \
      LD_PRELOAD="$QEL_BUILD/examples/libqel_fixedclock.so" "./$name" >/dev/null 2>&1 ) &
    pid=$!
    # The clock ends a frame whenever a driver presents one; a program that never presents still
    # gets a minute.
    for _ in $(seq 600); do [ -f "$done" ] && break; sleep 0.1; done
    "$QEL_BUILD/tools/qel_xshot" --wait 0.2 --close "$caption" "$QEL_OUT/$name.png" >/dev/null ||
      echo "gallery: no window for $name" >&2
    wait $pid || echo "gallery: $name ended with $?" >&2
    rm -f "$done"
  done'

# What the sound demo plays, heard for seven seconds in real time (the frame clock would race
# through it): OpenAL Soft's wave output records it, sox draws both channels' spectrogram.
conf="$out/.sound.conf" wav="$out/.demo_sound_3d.wav"
printf "[general]\ndrivers = wave\nchannels = stereo\nhrtf = false\n[wave]\nfile = %s\n" "$wav" >"$conf"
QEL_CONF="$conf" xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash -c '
  ( cd "$QEL_BUILD" && ALSOFT_CONF="$QEL_CONF" ./demo_sound_3d >/dev/null 2>&1 ) &
  pid=$!
  sleep 7
  "$QEL_BUILD/tools/qel_xshot" --close "Demo: Sound in 3D" "$QEL_OUT/.sound.png" >/dev/null
  wait $pid' || echo "gallery: demo_sound_3d did not run for its recording" >&2
if [ -s "$wav" ]; then
  sox "$wav" -n rate 22050 spectrogram -x 800 -Y 300 -z 90 \
    -t "demo_sound_3d: hum circling the camera (left, right), bell at 1 s, music" \
    -o "$out/demo_sound_3d_spectrogram.png" 2>/dev/null ||
    echo "gallery: no spectrogram for demo_sound_3d" >&2
fi
rm -f "$wav" "$conf" "$out/.sound.png"

# Thumbnails and the README table, four pictures to a row.
rows="| | | | |"$'\n'"|---|---|---|---|"
cells=()
while IFS="|" read -r name dir source caption frames shows; do
  [ -f "$out/$name.png" ] || continue
  # The capture is stored uncompressed; the same pixels, compressed, go into the repository.
  convert "$out/$name.png" -strip -define png:compression-level=9 "$out/$name.png"
  convert "$out/$name.png" -strip -resize 200x150 "$out/thumbs/$name.png"
  cells+=("[![$name](docs/gallery/thumbs/$name.png)]($source)<br>\`$name\`: $shows")
done <<< "$programs"
for ((i = 0; i < ${#cells[@]}; i += 4)); do
  row="|"
  for ((j = i; j < i + 4; ++j)); do row+=" ${cells[j]:-} |"; done
  rows+=$'\n'"$row"
done
python3 - "$root/README.md" "$rows" <<'PY'
import sys
path, table = sys.argv[1], sys.argv[2]
text = open(path, encoding="utf-8").read()
start, end = "<!-- gallery:start -->", "<!-- gallery:end -->"
if start not in text or end not in text:
    sys.exit("README.md has no gallery markers")
head, rest = text.split(start, 1)
_, tail = rest.split(end, 1)
open(path, "w", encoding="utf-8").write(head + start + "\n" + table + "\n" + end + tail)
PY
echo "gallery: ${#cells[@]} pictures in $out, README table written"
