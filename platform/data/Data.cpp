// Dataset layer: placeholder until the layer grows.
