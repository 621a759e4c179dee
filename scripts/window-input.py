#!/usr/bin/env python3
"""scripts/window-input.py: a player's taps and keys for the game's window on an X display ($DISPLAY), through
the XTest extension, for scripts that measure the client in a real window.

  window-input.py tap X Y             taps the point (X, Y) of the 750 x 1334 canvas, wherever the window shows it
  window-input.py type TEXT           types letters, digits, spaces and '-'
  window-input.py key NAME [S]        presses the key of an X key name (F1, Return, Left, ...), held S seconds
  window-input.py drag X1 Y1 X2 Y2 S  presses at (X1, Y1), moves to (X2, Y2), holds there S seconds and lets go
"""
import ctypes
import re
import subprocess
import sys
import time

CANVAS = (750, 1334)

x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XFlush.argtypes = [ctypes.c_void_p]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]


def window_area():
    """The game window's place and size on the screen: the largest top-level window."""
    tree = subprocess.run(["xwininfo", "-root", "-children"], capture_output=True, text=True, check=True).stdout
    best = None
    for line in tree.splitlines():
        m = re.search(r"(\d+)x(\d+)\+(-?\d+)\+(-?\d+)\s+\+(-?\d+)\+(-?\d+)", line)
        if m:
            w, h, x, y = int(m[1]), int(m[2]), int(m[5]), int(m[6])
            if best is None or w * h > best[2] * best[3]:
                best = (x, y, w, h)
    if best is None:
        sys.exit("window-input: no window on the display")
    return best


def pause():
    x11.XFlush(display)
    time.sleep(0.08)


def screen_point(cx, cy):
    x, y, w, h = window_area()
    return x + round(float(cx) * w / CANVAS[0]), y + round(float(cy) * h / CANVAS[1])


def key(name, shift=False, hold=0.0):
    code = x11.XKeysymToKeycode(display, x11.XStringToKeysym(name.encode()))
    if code == 0:
        sys.exit("window-input: no key %r" % name)
    shift_code = x11.XKeysymToKeycode(display, x11.XStringToKeysym(b"Shift_L"))
    if shift:
        xtst.XTestFakeKeyEvent(display, shift_code, 1, 0)
    xtst.XTestFakeKeyEvent(display, code, 1, 0)
    pause()
    time.sleep(hold)
    xtst.XTestFakeKeyEvent(display, code, 0, 0)
    if shift:
        xtst.XTestFakeKeyEvent(display, shift_code, 0, 0)
    pause()


display = x11.XOpenDisplay(None)
if not display:
    sys.exit("window-input: cannot open the display")
if len(sys.argv) == 4 and sys.argv[1] == "tap":
    sx, sy = screen_point(sys.argv[2], sys.argv[3])
    xtst.XTestFakeMotionEvent(display, -1, sx, sy, 0)
    pause()
    xtst.XTestFakeButtonEvent(display, 1, 1, 0)
    pause()
    xtst.XTestFakeButtonEvent(display, 1, 0, 0)
    pause()
elif len(sys.argv) == 3 and sys.argv[1] == "type":
    for ch in sys.argv[2]:
        if ch == "-":
            key("minus")
        elif ch == " ":
            key("space")
        elif ch.isascii() and ch.isalnum():
            key(ch.lower(), ch.isupper())
        else:
            sys.exit("window-input: cannot type %r" % ch)
elif len(sys.argv) in (3, 4) and sys.argv[1] == "key":
    key(sys.argv[2], hold=float(sys.argv[3]) if len(sys.argv) == 4 else 0.0)
elif len(sys.argv) == 7 and sys.argv[1] == "drag":
    start, end = screen_point(sys.argv[2], sys.argv[3]), screen_point(sys.argv[4], sys.argv[5])
    xtst.XTestFakeMotionEvent(display, -1, start[0], start[1], 0)
    pause()
    xtst.XTestFakeButtonEvent(display, 1, 1, 0)
    pause()
    for step in range(1, 11):
        xtst.XTestFakeMotionEvent(display, -1, start[0] + (end[0] - start[0]) * step // 10,
                                  start[1] + (end[1] - start[1]) * step // 10, 0)
        pause()
    time.sleep(float(sys.argv[6]))
    xtst.XTestFakeButtonEvent(display, 1, 0, 0)
    pause()
else:
    sys.exit(__doc__)
