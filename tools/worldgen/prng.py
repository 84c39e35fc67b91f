"""A small seeded generator (SplitMix64) so that every run writes the same bytes,
whatever the Python version's own random module does."""

import hashlib


class Prng:
    MASK = (1 << 64) - 1

    def __init__(self, seed_text):
        digest = hashlib.sha256(seed_text.encode("utf-8")).digest()
        self.state = int.from_bytes(digest[:8], "little")

    def next64(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & self.MASK
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & self.MASK
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & self.MASK
        return z ^ (z >> 31)

    def unit(self):
        """Uniform in [0, 1)."""
        return (self.next64() >> 11) / float(1 << 53)

    def below(self, n):
        return self.next64() % n

    def pick(self, items):
        return items[self.below(len(items))]

    def shuffled(self, items):
        out = list(items)
        for i in range(len(out) - 1, 0, -1):
            j = self.below(i + 1)
            out[i], out[j] = out[j], out[i]
        return out
