"""The seven tutorial hints; the situation each one waits for is fixed by its id. Type 0 hints
show once for good; the others are story hints that a new game shows again."""

# (id, type); the hint's line in the tutorialChat table is its id.
TUTORIALS = [(0, 1), (1, 0), (2, 0), (3, 0), (4, 1), (5, 1), (6, 0)]


def records():
    return [{"id": tid, "type": ttype, "chat": tid, "values": []} for tid, ttype in TUTORIALS]
