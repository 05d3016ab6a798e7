// Present, so that the relative include above resolves to a real file.
