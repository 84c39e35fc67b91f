"""Round-robin fixture tables ("home#away", 1-based positions) by the circle method:
n - 1 rounds, each position once a round, home and away alternating so that no team is at
home or away more than twice in a row within a cycle."""


def round_robin(n):
    if n % 2:
        raise SystemExit("worldgen: fixture tables need an even team count, got %d" % n)
    others = list(range(2, n + 1))
    rounds = []
    for r in range(n - 1):
        pairs = []
        first = others[0]
        pairs.append((1, first) if r % 2 == 0 else (first, 1))
        for k in range(1, n // 2):
            a, b = others[k], others[-k]
            pairs.append((a, b) if k % 2 == 1 else (b, a))
        rounds.append(pairs)
        others = [others[-1]] + others[:-1]
    return rounds
