// Language dispatcher: placeholder until the layer grows.
