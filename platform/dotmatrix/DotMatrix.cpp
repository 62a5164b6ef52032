// Dot-matrix print jobs: placeholder until the layer grows.
