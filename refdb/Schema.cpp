// The reference database (placeholder until the schema lands).
