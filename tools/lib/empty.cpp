// Keeps the tool library non-empty while it has no other sources.
