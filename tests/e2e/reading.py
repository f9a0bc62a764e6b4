"""Reads the window as a person does: text by OCR (tesseract with its Russian data), colours
from the screenshot."""

import difflib
import os
import subprocess


def ocr(png, single_line=False):
    mode = "7" if single_line else "6"
    # One thread: the pictures are small, and the end-to-end tests run side by side, so more
    # threads would only crowd out the programs under test (whose clock is being checked).
    done = subprocess.run(["tesseract", "stdin", "stdout", "-l", "rus", "--psm", mode],
                          input=png, capture_output=True, check=True,
                          env=dict(os.environ, OMP_THREAD_LIMIT="1"))
    return [line.strip() for line in done.stdout.decode().splitlines() if line.strip()]


def normalised(text):
    # OCR mixes up a few look-alike letters; compare without them mattering. It may also read
    # an option button's circle as marks before the caption, which starts with a letter.
    lookalike = str.maketrans({"c": "с", "e": "е", "o": "о", "a": "а", "p": "р", "x": "х",
                               "ё": "е", "—": "-", "–": "-"})
    text = text.lower().translate(lookalike)
    while text and not text[0].isalnum():
        text = text[1:]
    return " ".join(text.split())


def best_match(text, candidates, cutoff=0.75):
    """Index of the candidate nearest to text, or None when none is near enough."""
    best, best_ratio = None, cutoff
    for i, candidate in enumerate(candidates):
        ratio = difflib.SequenceMatcher(None, normalised(text), normalised(candidate)).ratio()
        if ratio > best_ratio:
            best, best_ratio = i, ratio
    return best


def near(colour, wanted, tolerance=0):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, wanted))
