import struct
import unittest

from vanu_kit.framing import FrameError, FrameReader, encode_frame


def frame(body):
    return struct.pack(">I", len(body)) + body


class FrameReaderTest(unittest.TestCase):
    # A stream with an empty frame, multi-byte characters and a body longer than a header.
    BODIES = [b'{"a":1}', b"", "caf\u00e9 \u4e16\u754c".encode(), b"x" * 300, b"z"]
    STREAM = b"".join(frame(b) for b in BODIES)
    EXPECTED = [b for b in BODIES if b]

    def read_in_chunks(self, sizes):
        reader, bodies, position = FrameReader(), [], 0
        for size in sizes:
            bodies += reader.feed(self.STREAM[position:position + size])
            position += size
        bodies += reader.feed(self.STREAM[position:])
        return bodies, reader

    def test_any_chunking_yields_the_same_messages(self):
        chunkings = {
            "whole stream": [],
            "byte by byte": [1] * len(self.STREAM),
            "header split 1+3": [1, 3, 2],
            "header split 3+1": [3, 1],
            "body over many chunks": [4, 2, 2, 2, 7, 5, 100, 100],
            "odd sizes": [5, 13, 29, 3, 250],
        }
        for name, sizes in chunkings.items():
            with self.subTest(name):
                bodies, reader = self.read_in_chunks(sizes)
                self.assertEqual(bodies, self.EXPECTED)
                self.assertTrue(reader.idle)

    def test_frame_length_counts_bytes_not_characters(self):
        text = "\u00e9t\u00e9"
        self.assertEqual(encode_frame(text), b"\x00\x00\x00\x05" + text.encode())
        self.assertEqual(FrameReader().feed(encode_frame(text)), [text.encode()])

    def test_oversized_frame_is_refused_before_reading_its_body(self):
        reader = FrameReader(max_frame=10)
        self.assertEqual(reader.feed(frame(b"0123456789")), [b"0123456789"])
        with self.assertRaises(FrameError):
            reader.feed(struct.pack(">I", 11))
        with self.assertRaises(FrameError):
            FrameReader().feed(b"\x80\x00\x00\x00")  # 2**31: never legitimate


if __name__ == "__main__":
    unittest.main()
