#!/usr/bin/env python3
"""Writes the small seed corpora of fuzz/corpus/. Run once after changing it."""
import os
import struct

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
BREAK = b"\n====\n"
CODES = range(210, 252)


def cp(text):
    return text.encode("cp1251")


def write(target, name, *parts):
    folder = os.path.join(ROOT, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(BREAK.join(parts))


def frames(count, length, base):
    return b"".join(bytes([base + j]) * length for j in range(1, count + 1))


def voice1_unit(segments):
    """Header, segment descriptors, then samples; segments are (type, samples, periods)."""
    descriptor_bytes = sum(5 + (1 + len(p) if t == 3 else 0) for t, _, p in segments)
    header = 2 + len(segments) + descriptor_bytes
    unit = bytearray([header, len(segments)] + [0] * len(segments))
    samples = b""
    descriptor = 2 + len(segments)
    for k, (kind, data, periods) in enumerate(segments):
        unit[2 + k] = descriptor
        start = header + len(samples)
        unit += bytes([kind]) + struct.pack("<HH", start, len(data))
        if kind == 3:
            unit += bytes([len(periods)]) + periods
        descriptor = len(unit)
        samples += data
    return bytes(unit) + samples


def tables(entries):
    offsets = b"".join(struct.pack("<i", entries.get(e, (0, 0))[0]) for e in range(42 * 42))
    lengths = b"".join(struct.pack("<i", entries.get(e, (0, 0))[1]) for e in range(42 * 42))
    return offsets, lengths


def voices():
    plain = frames(4, 60, 60)
    everything = {e: (0, len(plain)) for e in range(42 * 42)}
    ip, lp = tables(everything)
    codes = bytes([250, 215, 230, 212, 240, 250])
    write("voice", "voice3_plain", b"\x02\x04" + plain, ip, lp, codes)
    unit = voice1_unit([(1, b"\x80" * 40, b""), (2, frames(3, 30, 60), b""), (3, frames(4, 20, 90), b"\x14" * 4)])
    ip1, lp1 = tables({e: (0, len(unit)) for e in range(42 * 42)})
    write("voice", "voice1_speed1", b"\x00\x00" + unit, ip1, lp1, codes)
    write("voice", "voice1_speed9", b"\x00\x08" + unit, ip1, lp1, codes * 3)
    # Offsets past the sound data and negative lengths.
    ipb, lpb = tables({0: (10**6, 50), 1: (5, -7), 43: (2**31 - 1, 2**31 - 1)})
    write("voice", "out_of_range", b"\x01\x03" + plain, ipb, lpb, bytes([210, 210, 211, 253, 0, 252]))


DICT_ALPHABET = ["!"] + list("абвгґдеєжзиіїйклмнопрстуфхцчшщьюя") + ["'", "\\", "-", " "] + \
    list("0123456789:;<=>?@#$")


def dict_entry(word, code, coded):
    out = bytearray()
    for ch in word:
        out += bytes([DICT_ALPHABET.index(ch)]) if coded and ch in DICT_ALPHABET else cp(ch)
    out += code.encode() if "A" <= code <= "P" else bytes([DICT_ALPHABET.index(code)])
    return bytes(out)


def main_dictionary():
    words = sorted([("вода", "2"), ("мама", "1"), ("мова", "C"), ("рука", "2"), ("ходити", "3"), ("я", "0")],
                   key=lambda w: cp(w[0]))
    image = b"".join(dict_entry(w, c, i % 2 == 0) for i, (w, c) in enumerate(words))
    lookups = cp("вода\nмова\nабв\nяяя\n\nрука")
    write("main_dictionary", "six_words", image, lookups)
    write("main_dictionary", "empty", b"", cp("мама"))


def corr_files(entries):
    skf, offsets = b"", [0] * len(entries)
    for i in reversed(range(len(entries))):
        offsets[i] = len(skf)
        skf += cp(entries[i][0]) + entries[i][1].encode()
    wif = struct.pack("<i", len(entries)) + b"".join(struct.pack("<i", o) for o in offsets)
    wlf = b"\0" + bytes(len(cp(w)) + 1 for w, _ in entries)
    return skf, wif, wlf


def corr_dictionary():
    bounds = [("аа", "0"), ("бук", "1"), ("мова", "1"), ("рука", "2"), ("яяя", "0")]
    skf, wif, wlf = corr_files(bounds)
    write("corr_dictionary", "adds", skf, wif, wlf, cp("ру'ка\nнова сло\\во\nмо\\ва\nвеликий текст без знаків"))
    write("corr_dictionary", "no_bounds", b"", b"", b"", cp("ру'ка"))
    write("corr_dictionary", "bad_tables", skf, struct.pack("<iii", 9, 99999, -4), b"\0\xff\x03", cp("аб'в"))


def english():
    text = b"a \xe5\xbf\\\r\nbook \xe1\xf3\\\xea\r\nhello \xf5\xe5\xeb\xeb\xee\xf3\\\r\nworld \xe2\xee\xf0\\\xeb\xe4\r\nzzz z"
    write("english", "five_lines", text, b"book\nhello\na\nzzz\nnone\n")
    write("english", "no_spaces", b"b\nc\nd", b"c\n")


def front_end():
    lines = ["Прочитай мені 25 рядків, будь ласка.", "Hello world! Ціна 1 234,50 грн. — 3/4 від 100%.",
             "Дата: 12.05.2024 о 14:30; тел. +380 (44) 123-45-67.", "Мо\\ва, ру'ка — вода… мама?",
             "$12 #2 @ & § № ° ©", "І. Я. Франко, О. Пчілка; XIX століття", "2000000000000 0,0001 -5 +7 007"]
    write("front_end", "lines", cp("\n".join(lines[:4])))
    write("front_end", "symbols_numbers", cp("\n".join(lines[4:])))


def rtf():
    write("rtf", "formatted", rb"{\rtf1\ansi\ansicpg1251\deff0{\fonttbl{\f0\fnil\fcharset204 Arial;}}"
          rb"{\colortbl ;\red255\green0\blue0;}\f0\fs24 \b \'cf\'f0\'e8\b0 \i it\i0 \ul u\ulnone "
          rb"\strike s\strike0 \cf1 red\cf0\par \u1071? \fs48 big\par}")
    write("rtf", "destinations", rb"{\rtf1{\*\generator x;}{\info{\title t}}{\pict\wmetafile8 0102}a\par"
          rb"{\field{\*\fldinst HYPERLINK x}{\fldrslt link}}\tab b\line c\par}")
    write("rtf", "unbalanced", rb"{\rtf1 {{{\b a\'zz\u-200 \uc2\u1040 xx}}}\par")


for make in (voices, main_dictionary, corr_dictionary, english, front_end, rtf):
    make()
