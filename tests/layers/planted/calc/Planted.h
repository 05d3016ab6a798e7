// Allowed: a header beside its source.
