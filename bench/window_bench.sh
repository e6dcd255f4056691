#!/usr/bin/env bash
# Benchmark of the window: starts the program under Xvfb (Mesa's software OpenGL) with a window
# manager, in a run folder with the face, and measures at the first key wait (the first
# house-rule question):
#   - the time from the start to the first question drawn      (target below 0.2 s)
#   - the processor time the process uses over 5 seconds        (target below 1 % of one core)
#   - the resident memory                                        (target below 40 MB)
#   - the time from a key sent to the frame that shows it        (target within one 60 Hz frame)
# Usage: bench/window_bench.sh [PATH/TO/combat_assistant]   (default: build/combat_assistant)
# Needs: Xvfb, openbox, python3 (it drives the X server through libX11 and libXtst).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
prog=$(readlink -f "${1:-$root/build/combat_assistant}")
[ -x "$prog" ] || { echo "no program at $prog" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.05; done

mkdir -p "$work/run"
cp /usr/share/fonts/truetype/noto/NotoMono-Regular.ttf "$work/run/DroidSansMono.ttf"

python3 - "$prog" "$work/run" <<'PY'
import ctypes, ctypes.util, os, statistics, subprocess, sys, time

prog, run_dir = sys.argv[1], sys.argv[2]
TITLE = b"Combat Assistant"
x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")

class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]

class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
                ("rest", ctypes.c_char * 256)]

x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                           ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                           ctypes.POINTER(ctypes.c_uint)]
x11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.POINTER(XImage)
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XWindowAttributes)]
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

# The window may not be ready for a read yet: X errors are not fatal here.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
x11.XSetErrorHandler(ERROR_HANDLER)

dpy = x11.XOpenDisplay(None)
if not dpy:
    sys.exit("cannot open the display")
root = x11.XDefaultRootWindow(dpy)

def find_window(w):
    name = ctypes.c_char_p()
    if x11.XFetchName(dpy, w, ctypes.byref(name)) and name.value is not None:
        found = name.value == TITLE
        x11.XFree(name)
        if found:
            return w
    r, p, children, n = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    if not x11.XQueryTree(dpy, w, ctypes.byref(r), ctypes.byref(p), ctypes.byref(children), ctypes.byref(n)):
        return None
    kids = [children[i] for i in range(n.value)]
    if n.value:
        x11.XFree(children)
    for k in kids:
        hit = find_window(k)
        if hit:
            return hit
    return None

def dark(win, x, y, w, h):
    """True when the rectangle of the window has a dark pixel."""
    img = x11.XGetImage(dpy, win, x, y, w, h, 0xFFFFFFFF, 2)
    if not img:
        return False
    im = img.contents
    data = ctypes.string_at(im.data, im.bytes_per_line * im.height)
    x11.XDestroyImage(img)
    step = im.bits_per_pixel // 8
    for row in range(h):
        line = data[row * im.bytes_per_line: row * im.bytes_per_line + w * step]
        if min(line[1::step]) < 128:  # green channel of each pixel
            return True
    return False

def cpu_ns(pid):
    total = 0
    for t in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{t}/schedstat") as f:
                total += int(f.read().split()[0])
        except OSError:
            pass
    return total

def rss_kb(pid):
    total, graphics = 0, 0
    name = ""
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            parts = line.split()
            if "-" in parts[0] and len(parts) >= 5 and ":" not in parts[0]:
                name = parts[5] if len(parts) > 5 else ""
            elif parts[0] == "Rss:":
                kb = int(parts[1])
                total += kb
                if any(s in name for s in ("LLVM", "/dri/", "libGL", "libgallium", "libglapi")):
                    graphics += kb
    return total, graphics

def press(keysym):
    code = x11.XKeysymToKeycode(dpy, x11.XStringToKeysym(keysym))
    xtst.XTestFakeKeyEvent(dpy, code, 1, 0)
    xtst.XTestFakeKeyEvent(dpy, code, 0, 0)
    x11.XFlush(dpy)

# Start to the first question drawn.
t0 = time.monotonic()
app = subprocess.Popen([prog], cwd=run_dir)
win = None
while win is None:
    if time.monotonic() - t0 > 20 or app.poll() is not None:
        sys.exit("no window")
    win = find_window(root)
    if win is None:
        time.sleep(0.001)
attrs = XWindowAttributes()
while True:
    x11.XGetWindowAttributes(dpy, win, ctypes.byref(attrs))
    if attrs.width % 80 == 0 and attrs.height % 25 == 0 and attrs.width > 0:
        break
    time.sleep(0.001)
cw, ch = attrs.width // 80, attrs.height // 25
while not dark(win, 0, 2 * ch, 40 * cw, ch):  # row 3: the first question
    if time.monotonic() - t0 > 20:
        sys.exit("the first question never showed")
    time.sleep(0.0005)
first_prompt = time.monotonic() - t0

# At the key wait: processor time over 5 seconds, resident memory.
time.sleep(1.0)
c0, w0 = cpu_ns(app.pid), time.monotonic()
time.sleep(5.0)
c1, w1 = cpu_ns(app.pid), time.monotonic()
cpu_share = (c1 - c0) / 1e9 / (w1 - w0)
rss, rss_graphics = rss_kb(app.pid)

# Key to frame: a letter typed at the question shows in column 40 of row 3, Backspace takes it
# off; only the upper part of the cell is read, below the cursor's lines.
x11.XSetInputFocus(dpy, win, 2, 0)
x11.XSync(dpy, 0)
cell = (39 * cw, 2 * ch, cw, (ch * 3) // 4)
latencies = []
for i in range(20):
    for key, want in ((b"n", True), (b"BackSpace", False)):
        time.sleep(0.15)
        t = time.monotonic()
        press(key)
        while dark(win, *cell) != want:
            if time.monotonic() - t > 2:
                sys.exit("a key did not show")
        latencies.append(time.monotonic() - t)
app.terminate()
app.wait()

print(f"window: {attrs.width} x {attrs.height} pixels ({cw} x {ch} cells)")
print(f"start to first question drawn: {first_prompt * 1000:.0f} ms  (target < 200 ms)")
print(f"processor time at the key wait: {cpu_share * 100:.2f} % of one core over 5 s  (target < 1 %)")
print(f"resident memory: {rss / 1024:.1f} MB  (target < 40 MB), of which {rss_graphics / 1024:.1f} MB "
      f"in Mesa/LLVM, {(rss - rss_graphics) / 1024:.1f} MB the rest")
lat = sorted(latencies)
print(f"key to changed frame over {len(lat)} keys: median {statistics.median(lat) * 1000:.1f} ms, "
      f"90th {lat[int(len(lat) * 0.9) - 1] * 1000:.1f} ms, max {lat[-1] * 1000:.1f} ms, "
      f"first key {latencies[0] * 1000:.1f} ms  (target < 16.7 ms)")
PY
