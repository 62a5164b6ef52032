// Band reports: placeholder until the layer grows.
