#!/usr/bin/env python3
"""scripts/window-input.py: a player's taps and keys for the game's window on an X display ($DISPLAY), through
the XTest extension, for scripts that measure the client in a real window.

  window-input.py tap X Y      taps the point (X, Y) of the 750 x 1334 canvas, wherever the window shows it
  window-input.py type TEXT    types letters, digits and '-'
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


def key(name, shift=False):
    code = x11.XKeysymToKeycode(display, x11.XStringToKeysym(name.encode()))
    shift_code = x11.XKeysymToKeycode(display, x11.XStringToKeysym(b"Shift_L"))
    if shift:
        xtst.XTestFakeKeyEvent(display, shift_code, 1, 0)
    xtst.XTestFakeKeyEvent(display, code, 1, 0)
    pause()
    xtst.XTestFakeKeyEvent(display, code, 0, 0)
    if shift:
        xtst.XTestFakeKeyEvent(display, shift_code, 0, 0)
    pause()


display = x11.XOpenDisplay(None)
if not display:
    sys.exit("window-input: cannot open the display")
if len(sys.argv) == 4 and sys.argv[1] == "tap":
    x, y, w, h = window_area()
    sx = x + round(float(sys.argv[2]) * w / CANVAS[0])
    sy = y + round(float(sys.argv[3]) * h / CANVAS[1])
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
        elif ch.isascii() and ch.isalnum():
            key(ch.lower(), ch.isupper())
        else:
            sys.exit("window-input: cannot type %r" % ch)
else:
    sys.exit(__doc__)
